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

std::string RunFrames(Engine& engine, const LaunchOptions& options, const std::function<void()>& afterFrame) {
  const bool bounded = options.seconds || options.frames;
  const double seconds = options.seconds.value_or(bounded ? 1e300 : kDefaultRunSeconds);
  const long long frames = options.frames.value_or(-1);
  auto done = [&] {
    const TimeState& t = engine.GetTime();
    if (engine.QuitRequested() || QuitSignalReceived()) return true;
    if (frames >= 0 && t.frameCount >= frames) return true;
    return t.realTime >= seconds - 1e-9;
  };
  // The start-up scene loads at the end of the first frame and starts in the
  // second; focus arrives right after, as on a device.
  for (int i = 0; i < 2 && !done(); ++i) {
    engine.Step();
    if (afterFrame) afterFrame();
  }
  engine.SendApplicationFocus(true);
  while (!done()) {
    engine.Step();
    if (afterFrame) afterFrame();
  }
  engine.SendApplicationQuit();
  return RunSummary(engine);
}

}  // namespace tuvari
