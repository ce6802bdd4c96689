#include "app/game_app.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/demo_scene.h"
#include "engine/core/engine.h"
#include "engine/frontend/action_script.h"
#include "engine/frontend/headless_runner.h"
#include "engine/frontend/launch_options.h"
#include "engine/frontend/script_player.h"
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

}  // namespace

int RunGame(const LaunchOptions& options) {
  Log::SetSink(Log::Sink::StdOut);
  Log::SetHistoryEnabled(false);
  Engine engine;
  engine.SetScreenSize(options.width, options.height);
  engine.AddSystem<InputSystem>();
  if (!options.scriptFile.empty()) {
    ActionScript script;
    if (!LoadScript(options.scriptFile, script)) {
      std::fprintf(stderr, "cannot read script %s\n", options.scriptFile.c_str());
      return 2;
    }
    engine.AddSystem<ScriptPlayer>(engine, std::move(script));
  }
  RegisterDemoScene(engine);
  engine.Scenes().LoadScene(0);
  std::string summary = RunFrames(engine, options);
  std::printf("%s\n", summary.c_str());
  return 0;
}

}  // namespace tuvari
