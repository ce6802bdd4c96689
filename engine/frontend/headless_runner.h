#pragma once
#include <functional>
#include <string>

namespace tuvari {

class Engine;
struct LaunchOptions;

// How long a run lasts when neither --seconds nor --frames is given.
inline constexpr double kDefaultRunSeconds = 10.0;

// Runs the engine on its (simulated) clock: one frame for start-up, focus
// gained, then frames until the limit or a quit request; then the quit
// notification. `afterFrame` runs after every frame (screenshots, tests).
// Returns the summary line "headless: scene=<name> frames=<n> seconds=<s>".
std::string RunFrames(Engine& engine, const LaunchOptions& options, const std::function<void()>& afterFrame = {});

// The summary line for the engine's current state ("<mode>: scene=... frames=... seconds=...").
std::string RunSummary(Engine& engine, const char* mode = "headless");

}  // namespace tuvari
