#pragma once
#include <string>

#include "engine/frontend/run_hooks.h"

namespace tuvari {

class Engine;
struct LaunchOptions;

// True when a window can be opened (a display is set and SDL's video starts);
// the video it started is ended by RunWindow.
bool DisplayAvailable();

// Runs the engine in a resizable desktop window (options.width x height) on
// its clock (the real one in the app): each loop feeds the window's events
// (WindowEventFeed), steps one frame, draws and presents it (not while
// minimised), then waits for the next frame at the engine's target frame rate
// (60 when unset). Focus gained follows start-up, as in the headless run. Ends
// on a window close, a scripted quit, SIGINT/SIGTERM, or the --seconds/--frames
// limit. Returns the summary line "window: scene=..."; `error` is set when the
// window could not be opened.
std::string RunWindow(Engine& engine, const LaunchOptions& options, std::string& error, const RunHooks& hooks = {});

// The frame rate the window paces to: the engine's target, 60 when unset.
int PacedFrameRate(const Engine& engine);

}  // namespace tuvari
