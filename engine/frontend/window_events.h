#pragma once
#include <cstdint>
#include <optional>

union SDL_Event;
struct SDL_WindowEvent;

namespace tuvari {

class Engine;

// Turns a window's SDL events into what the engine understands:
//   mouse buttons and motion, and the first finger of a touch, become the
//   primary pointer (screen pixels, origin bottom left; mouse events SDL
//   makes up from touches are dropped, so a touch counts once);
//   keys (first press, no repeats) become key events;
//   focus gained and lost (changes only, from the start-up focus on),
//   minimise and restore (pause and resume, the sound paused with them),
//   size changes (the engine's screen follows the window);
//   a close asks the run to end.
class WindowEventFeed {
 public:
  explicit WindowEventFeed(Engine& engine) : engine_(engine) {}

  void Feed(const SDL_Event& event);
  // The runner sent the start-up focus: focus changes pass from now on.
  void StartupFocusSent() { startupDone_ = true; }
  bool CloseRequested() const { return closeRequested_; }
  bool Minimised() const { return minimised_; }

 private:
  void OnWindowEvent(const SDL_WindowEvent& event);
  void OnFinger(const SDL_Event& event);
  void SetPaused(bool paused);

  Engine& engine_;
  std::optional<std::int64_t> primaryFinger_;
  bool startupDone_ = false;
  bool closeRequested_ = false;
  bool minimised_ = false;
};

}  // namespace tuvari
