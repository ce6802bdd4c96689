// A whole launch on the simulated clock: the start-up scene with its services
// and persistent interface, 2.6 s of splash, "Home", and the home screen shown.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/ui_event_system.h"
#include "gameplay/game_controller.h"
#include "meta/meta_hooks.h"
#include "meta/ui_controller.h"
#include "player/app.h"
#include "player/game_constants.h"
#include "scenes/build_order.h"

namespace {

// Returns false while the controller or its home object does not exist yet, so it can be polled
// from the first frames on.
bool HomeShown() {
  tuvari::UIController* ui = tuvari::UIController::inst.Get();
  return ui && ui->_Home && ui->_Home->ActiveInHierarchy();
}

void BM_LaunchToHome(benchmark::State& state) {
  tuvari::Log::SetSink(tuvari::Log::Sink::None);
  tuvari::Log::SetHistoryEnabled(false);
  long long frames = 0;
  for (auto _ : state) {
    // This state outlives an engine, so it is reset before each one is built; otherwise a launch
    // would start with what the last one left.
    tuvari::PlayerPrefs::InstallInMemory();
    tuvari::GameConstants::ResetToStartValues();
    tuvari::App::ResetStatics();
    tuvari::GameController::ResetStatics();
    tuvari::Engine engine;
    tuvari::UiEventSystem::Install(engine);
    tuvari::BuildOrder::Register(engine);
    engine.Scenes().LoadScene(0);
    engine.StepFrames(2);
    engine.SendApplicationFocus(true);
    while (!HomeShown() && engine.GetTime().realTime < 10) engine.Step();
    // The wait above gives up after 10 seconds of engine time, so a launch that hangs ends as an
    // error and not as an endless loop.
    if (!HomeShown()) state.SkipWithError("the home screen never showed");
    frames += engine.GetTime().frameCount;
    tuvari::MetaHooks::Reset();
  }
  // Divides the sum by the iterations: 3 launches with 600 frames together report 200.
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LaunchToHome)->Unit(benchmark::kMillisecond);

}  // namespace
