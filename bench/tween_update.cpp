// One tween stage over many running tweens: the cost the frame pays for them.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace {

// Measures OnTweenStage alone: the tweens are created before the timed loop, and items processed
// is iterations times 1000, so the reported rate is per tween update.
void BM_TweenStageFloats(benchmark::State& state) {
  tuvari::Engine engine;
  tuvari::TweenSystem& tweens = tuvari::TweenSystem::Of(engine);
  tweens.SetCapacity(static_cast<int>(state.range(0)), 0);
  // Sized once and never grown afterwards, because the getter and setter of each tween below hold
  // a reference to an element; a reallocation would leave them dangling.
  std::vector<float> values(static_cast<size_t>(state.range(0)));
  for (auto& v : values)
    tuvari::Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1, 1e9f).SetLoops(-1, tuvari::LoopType::Yoyo);
  for (auto _ : state) tweens.OnTweenStage();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenStageFloats)->Arg(1000);

void BM_TweenStageTransforms(benchmark::State& state) {
  tuvari::Engine engine;
  tuvari::TweenSystem& tweens = tuvari::TweenSystem::Of(engine);
  for (int i = 0; i < state.range(0); ++i) {
    tuvari::GameObject* o = engine.CreateObject("Pipe");
    // With 7.95 taken as a speed, a path of about 1e6 units lasts roughly 126,000 seconds, so the
    // tweens keep moving throughout the measurement.
    tuvari::Tweens::MoveX(o->GetTransform(), -1e6f, 7.95f).SetSpeedBased().SetEase(tuvari::Ease::Linear);
  }
  for (auto _ : state) tweens.OnTweenStage();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenStageTransforms)->Arg(1000);

void BM_CreateAndFinishDelayedCalls(benchmark::State& state) {
  tuvari::Engine engine;
  tuvari::TweenSystem& tweens = tuvari::TweenSystem::Of(engine);
  tweens.SetCapacity(200, 125);
  int calls = 0;
  for (auto _ : state) {
    // Creation is timed together with the stage here, unlike in the two benchmarks above, where
    // only the stage runs inside the loop.
    for (int i = 0; i < 100; ++i) tuvari::Tweens::DelayedCall(0, [&calls] { ++calls; });
    tweens.OnTweenStage();
  }
  benchmark::DoNotOptimize(calls);
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CreateAndFinishDelayedCalls);

}  // namespace
