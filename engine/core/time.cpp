/*
 * Reads the current engine's clocks, or a default TimeState when no engine runs; the time scale
 * then reads 1 and the fixed step 0.02 s.
 */
#include "engine/core/time.h"

#include "engine/core/engine.h"

namespace tuvari {
namespace {
const TimeState& State() {
  static const TimeState none;
  Engine* engine = Engine::Current();
  return engine ? engine->GetTime() : none;
}
}  // namespace

double Time::GameTime() { return State().gameTime; }
double Time::RealTime() { return State().realTime; }
float Time::DeltaTime() {
  const TimeState& t = State();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) {
  // A negative scale is stored as 0, so -0.5 stops game time. Without an engine the value is
  // dropped.
  if (Engine* engine = Engine::Current()) engine->GetTime().timeScale = scale < 0 ? 0 : scale;
}
long long Time::FrameCount() { return State().frameCount; }

}  // namespace tuvari
