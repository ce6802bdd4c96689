// One simulated frame of the Rivals race: the field of computer birds flapping
// through the course after the start, the player's bird still riding the bus.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/random.h"
#include "engine/ui/ui_event_system.h"
#include "foundation/coroutine_runner.h"
#include "gameplay/ai_setup.h"
#include "gameplay/game_controller.h"
#include "player/app.h"
#include "player/game_constants.h"
#include "scenes/build_order.h"

namespace {

using namespace tuvari;

// Waits for the full lobby, presses its start button and lets the field leave the bus.
bool StartRace(Engine& engine) {
  for (int frame = 0; frame < 600; ++frame) {
    AISetup* lobby = engine.FindObjectOfType<AISetup>(true);
    if (lobby && lobby->Button && lobby->Button->interactable) break;
    engine.Step();
  }
  if (!UiEventSystem::Current()->ClickNamed("StartButton")) return false;
  engine.StepSeconds(2.5);
  return GameController::RoundIsPlaying();
}

void BM_RivalsRaceFrame(benchmark::State& state) {
  Log::SetHistoryEnabled(false);
  PlayerPrefs::InstallInMemory();
  GameConstants::ResetToStartValues();
  Random::InitState(1);
  {
    Engine engine;
    UiEventSystem::Install(engine);
    GameObject* services = engine.CreateObject("App");
    services->AddComponent<App>();
    services->AddComponent<CoroutineRunner>();
    engine.DontDestroyOnLoad(services);
    BuildOrder::Register(engine);
    engine.Scenes().LoadScene("Rivals");
    engine.StepFrames(2);
    if (!StartRace(engine)) state.SkipWithError("the race did not start");
    for (auto _ : state) engine.Step();
  }
  App::ResetStatics();
  PlayerPrefs::InstallInMemory();
}
// A fixed count keeps every run inside the first seconds of the race.
BENCHMARK(BM_RivalsRaceFrame)->Iterations(240);

}  // namespace
