#pragma once
#include <string>

namespace tuvari {

class Engine;
struct LaunchOptions;

// True when a window can be opened (a display is set and SDL's video starts).
bool DisplayAvailable();

// Runs the engine in a desktop window on the real clock: SDL events feed the
// input, focus, pause and quit notifications; each frame is drawn and
// presented at the engine's target frame rate. Ends on window close, a
// scripted quit, SIGINT/SIGTERM, or the --seconds/--frames limit. Returns the
// summary line; `error` is set when the window could not be opened.
std::string RunWindow(Engine& engine, const LaunchOptions& options, std::string& error);

}  // namespace tuvari
