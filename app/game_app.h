#pragma once

namespace tuvari {

struct LaunchOptions;

// Assembles the engine with its systems and the game's scenes, runs it in a
// window or headless as the options say, and returns the process exit code.
int RunGame(const LaunchOptions& options);

}  // namespace tuvari
