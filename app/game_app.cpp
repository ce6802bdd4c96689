#include "app/game_app.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/demo_scene.h"
#include "engine/core/engine.h"
#include "engine/draw/frame_drawer.h"
#include "engine/draw/offscreen_capture.h"
#include "engine/frontend/action_script.h"
#include "engine/frontend/headless_runner.h"
#include "engine/frontend/launch_options.h"
#include "engine/frontend/quit_signal.h"
#include "engine/frontend/script_player.h"
#include "engine/frontend/window_runner.h"
#include "engine/input/input_system.h"
#include "engine/platform/log.h"

namespace tuvari {
namespace {

bool LoadScript(const std::string& path, ActionScript& out) {
  std::ifstream in(path);
  if (!in) return false;
  std::stringstream text;
  text << in.rdbuf();
  out = ParseActionScript(text.str());
  return true;
}

std::unique_ptr<Clock> MakeClock(bool window) {
  if (window) return std::make_unique<RealClock>();
  return std::make_unique<SimulatedClock>();
}

}  // namespace

int RunGame(const LaunchOptions& options) {
  const bool window = !options.headless && DisplayAvailable();
  Log::SetSink(window ? Log::Sink::StdErr : Log::Sink::StdOut);
  Log::SetHistoryEnabled(false);
  InstallQuitSignalHandlers();

  Engine engine(MakeClock(window));
  engine.SetScreenSize(options.width, options.height);
  engine.AddSystem<InputSystem>();
  if (!options.scriptFile.empty()) {
    ActionScript script;
    if (!LoadScript(options.scriptFile, script)) {
      std::fprintf(stderr, "tuvari: cannot read script %s\n", options.scriptFile.c_str());
      return 2;
    }
    engine.AddSystem<ScriptPlayer>(engine, std::move(script));
  }
  RegisterDemoScene(engine);
  engine.Scenes().LoadScene(0);

  std::string summary;
  if (window) {
    std::string error;
    summary = RunWindow(engine, options, error);
    if (!error.empty()) {
      std::fprintf(stderr, "tuvari: %s\n", error.c_str());
      return 1;
    }
  } else {
    summary = RunFrames(engine, options);
  }
  int code = 0;
  if (!options.screenshotFile.empty()) {
    FrameDrawer drawer(engine);
    if (!CaptureToPng(drawer, engine.GetScreen().width, engine.GetScreen().height, options.screenshotFile)) code = 1;
  }
  std::printf("%s\n", summary.c_str());
  return code;
}

}  // namespace tuvari
