#pragma once
#include <string>

#include "engine/frontend/run_hooks.h"

namespace tuvari {

class Engine;
struct LaunchOptions;

// How long a run lasts when neither --seconds nor --frames is given.
inline constexpr double kDefaultRunSeconds = 10.0;

// Runs the engine on its (simulated) clock: two frames for start-up, focus
// gained, then frames until the limit or a quit request; then the quit
// notification. Returns the summary line
// "headless: scene=<name> frames=<n> seconds=<s>".
std::string RunFrames(Engine& engine, const LaunchOptions& options, const RunHooks& hooks = {});

// The summary line for the engine's current state ("<mode>: scene=... frames=... seconds=...").
std::string RunSummary(Engine& engine, const char* mode = "headless");

// Whether a run with these options has reached its end (a frame or time
// limit, a quit request, SIGINT or SIGTERM). `defaultSeconds` applies when
// neither limit is given (negative: none).
bool RunLimitReached(Engine& engine, const LaunchOptions& options, double defaultSeconds);

}  // namespace tuvari
