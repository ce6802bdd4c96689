/*
 * Turns launch options into one run of the game and an exit code. The script is read first,
 * because a failure ends the launch and its quit time can set the length of the run. Then the
 * platform services start, the engine gets its systems and scenes, and a window or headless runner
 * drives it until it ends. The exit code is 2 for an unreadable script, 1 for a failed window or
 * screenshot, and otherwise 0.
 */
#include "app/game_app.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/draw/offscreen_capture.h"
#include "engine/draw/ui_text_spans.h"
#include "engine/frontend/action_script.h"
#include "engine/frontend/headless_runner.h"
#include "engine/frontend/launch_options.h"
#include "engine/frontend/quit_signal.h"
#include "engine/frontend/script_player.h"
#include "engine/frontend/sdl_audio_backend.h"
#include "engine/frontend/standard_systems.h"
#include "engine/frontend/ui_event_target.h"
#include "engine/frontend/window_runner.h"
#include "engine/platform/file_io.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "scenes/build_order.h"

namespace tuvari {
namespace {

// Far above any session script: tens of thousands of lines.
constexpr size_t kMaxScriptBytes = size_t{1} << 20;

// Only reading can fail here: the reason goes to stderr and `out` stays as it was. The parser's
// result is taken as it comes.
bool LoadScript(const std::string& path, ActionScript& out) {
  std::error_code error;
  std::optional<std::string> text = FileIo::ReadAll(path, kMaxScriptBytes, &error);
  if (!text) {
    std::fprintf(stderr, "tuvari: cannot read script %s: %s\n", path.c_str(),
                 FileIo::Describe(error, kMaxScriptBytes).c_str());
    return false;
  }
  out = ParseActionScript(*text);
  return true;
}

std::unique_ptr<Clock> MakeClock(bool window) {
  if (window) return std::make_unique<RealClock>();
  return std::make_unique<SimulatedClock>();
}

PlatformOptions PlatformOptionsOf(const LaunchOptions& options, bool window) {
  PlatformOptions platform;
  platform.dataDir = options.dataDir;
  platform.settingsFile = options.settingsFile;
  platform.seed = options.seed;
  platform.headless = !window;
  return platform;
}

// A headless run given no length lasts until its script's quit, when it has one.
LaunchOptions WithScriptedLength(LaunchOptions options, const ActionScript& script) {
  // A length given by the caller wins over the script.
  if (options.seconds || options.frames) return options;
  // The extra second leaves room for the quit itself to end the run: a quit at 12 s gives a limit
  // of 13 s. Without a quit the options stay unchanged.
  if (std::optional<double> quit = FirstQuitTime(script)) options.seconds = *quit + 1;
  return options;
}

}  // namespace

int RunGame(const LaunchOptions& given) {
  // Without a display the run falls back to headless, even when that was not asked for.
  const bool window = !given.headless && DisplayAvailable();
  ActionScript script;
  if (!given.scriptFile.empty() && !LoadScript(given.scriptFile, script)) return 2;
  const LaunchOptions options = WithScriptedLength(given, script);
  PlatformServices::Start(PlatformOptionsOf(options, window));
  Log::SetHistoryEnabled(false);
  InstallQuitSignalHandlers();
  InstallFontTextMeasurer();

  Engine engine(MakeClock(window));
  engine.SetScreenSize(options.width, options.height);
  AddStandardSystems(engine, MakeAudioBackend(window));
  // The script is moved away here, so anything needed from it, such as the quit time, must be read
  // earlier.
  if (!options.scriptFile.empty())
    engine.AddSystem<ScriptPlayer>(engine, std::move(script)).SetUiTarget(std::make_unique<UiEventTarget>(engine));
  BuildOrder::Register(engine);
  engine.Scenes().LoadScene(0);

  int code = 0;
  RunHooks hooks;
  // The last frame as it was drawn, before quit hooks change anything.
  hooks.beforeQuit = [&] {
    // A failed capture does not stop the run; it only turns the exit code to 1.
    if (!options.screenshotFile.empty() && !CaptureToPng(engine, options.screenshotFile)) code = 1;
  };
  std::string summary;
  if (window) {
    std::string error;
    summary = RunWindow(engine, options, error, hooks);
    if (!error.empty()) {
      std::fprintf(stderr, "tuvari: %s\n", error.c_str());
      return 1;
    }
  } else {
    summary = RunFrames(engine, options, hooks);
  }
  PlatformServices::Stop();
  std::printf("%s\n", summary.c_str());
  return code;
}

}  // namespace tuvari
