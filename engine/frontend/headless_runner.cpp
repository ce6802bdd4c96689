/*
 * Steps the engine until a limit or a quit request, then reports where it ended. RunLimitReached
 * is asked before each step, so a run can end during start-up too.
 */
#include "engine/frontend/headless_runner.h"

#include <cstdio>

#include "engine/core/engine.h"
#include "engine/frontend/launch_options.h"
#include "engine/frontend/quit_signal.h"

namespace tuvari {

std::string RunSummary(Engine& engine, const char* mode) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.3f", engine.GetTime().realTime);
  return std::string(mode) + ": scene=" + engine.Scenes().GetActiveScene().GetName() +
         " frames=" + std::to_string(engine.GetTime().frameCount) + " seconds=" + seconds;
}

bool RunLimitReached(Engine& engine, const LaunchOptions& options, double defaultSeconds) {
  const TimeState& t = engine.GetTime();
  if (engine.QuitRequested() || QuitSignalReceived()) return true;
  // With both limits given, whichever comes first ends the run.
  if (options.frames && t.frameCount >= *options.frames) return true;
  // The small margin absorbs rounding: a clock at 0.9999999999999999 counts as 1 second.
  if (options.seconds) return t.realTime >= *options.seconds - 1e-9;
  // The default applies only without either limit, so --frames alone can run past it.
  return !options.frames && defaultSeconds >= 0 && t.realTime >= defaultSeconds - 1e-9;
}

std::string RunFrames(Engine& engine, const LaunchOptions& options, const RunHooks& hooks) {
  auto step = [&] {
    engine.Step();
    if (hooks.afterFrame) hooks.afterFrame();
  };
  // The start-up scene loads at the end of the first frame and starts in the
  // second; focus arrives right after, as on a device.
  for (int i = 0; i < 2 && !RunLimitReached(engine, options, kDefaultRunSeconds); ++i) step();
  // Focus is sent even when the limit cut start-up short, as with --frames 1.
  engine.SendApplicationFocus(true);
  while (!RunLimitReached(engine, options, kDefaultRunSeconds)) step();
  if (hooks.beforeQuit) hooks.beforeQuit();
  engine.SendApplicationQuit();
  return RunSummary(engine);
}

}  // namespace tuvari
