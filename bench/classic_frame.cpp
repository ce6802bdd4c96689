// One simulated frame of a classic round in the "Trophy" scene: the bird
// hovering on taps through pooled pipes (god mode, so the round never ends),
// the ground and bars scrolling, wind streaks coming and going.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/random.h"
#include "foundation/coroutine_runner.h"
#include "gameplay/game_controller.h"
#include "gameplay/original_player.h"
#include "player/app.h"
#include "player/game_constants.h"
#include "scenes/build_order.h"

namespace {

using namespace tuvari;

// Keeps the bird near the middle of the screen: a tap whenever it sinks below y 3.
void HoverTap(Engine& engine, InputSystem& input) {
  GameObject* bird = engine.Find("Bird");
  if (!bird) return;
  const auto* body = bird->GetComponent<Rigidbody2D>();
  if (bird->GetTransform().GetPosition().y < 3 && body->GetVelocity().y <= 0) {
    input.QueuePointer(PointerPhase::Down, {270, 480});
    input.QueuePointer(PointerPhase::Up, {270, 480});
  }
}

void BM_ClassicRoundFrame(benchmark::State& state) {
  Log::SetHistoryEnabled(false);
  PlayerPrefs::InstallInMemory();
  PlayerPrefs::SetInt("GodMode", 1);
  GameConstants::ResetToStartValues();
  Random::InitState(1);
  {
    Engine engine;
    InputSystem& input = engine.AddSystem<InputSystem>();
    GameObject* services = engine.CreateObject("App");
    services->AddComponent<App>();
    services->AddComponent<CoroutineRunner>();
    engine.DontDestroyOnLoad(services);
    BuildOrder::Register(engine);
    engine.Scenes().LoadScene("Trophy");
    for (int frame = 0; frame < 600; ++frame) {  // 10 s into the round: every pair on its way
      HoverTap(engine, input);
      engine.Step();
    }
    for (auto _ : state) {
      HoverTap(engine, input);
      engine.Step();
    }
    if (!GameController::RoundIsPlaying()) state.SkipWithError("the round ended");
  }
  App::ResetStatics();
  PlayerPrefs::InstallInMemory();
}
BENCHMARK(BM_ClassicRoundFrame);

}  // namespace
