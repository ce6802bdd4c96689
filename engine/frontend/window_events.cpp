/*
 * Translates SDL events for the engine as the runner feeds them in. Pointer and key events are
 * queued on the InputSystem and take effect at its next input stage, while focus, pause and size
 * changes reach the engine at once. The close request and the minimised state are only recorded
 * here, for the runner to read between frames.
 */
#include "engine/frontend/window_events.h"

#include <SDL2/SDL.h>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/input/input_system.h"

namespace tuvari {
namespace {

KeyCode ToKeyCode(SDL_Keycode key) {
  // Works by offset because SDL's letter codes and the KeyCode letters both run in order: SDLK_c
  // is 2 past SDLK_a, which gives KeyCode::C. The digits work the same way.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  switch (key) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    default: return KeyCode::None;
  }
}

// Left 0, right 1, middle 2; -1 for other buttons.
int ButtonIndex(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

void WindowEventFeed::Feed(const SDL_Event& e) {
  // May be null; input events are then dropped, but close, focus, pause and size events still
  // work.
  auto* input = engine_.GetSystem<InputSystem>();
  const float height = static_cast<float>(engine_.GetScreen().height);
  // SDL counts y down from the top and the engine counts up from the bottom: at height 600, y 150
  // becomes 450.
  auto screen = [&](int x, int y) { return Vector2{static_cast<float>(x), height - static_cast<float>(y)}; };
  switch (e.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = ButtonIndex(e.button.button);
      if (input && button >= 0 && e.button.which != SDL_TOUCH_MOUSEID)
        input->QueuePointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                            screen(e.button.x, e.button.y), button);
      break;
    }
    case SDL_MOUSEMOTION:
      if (input && e.motion.which != SDL_TOUCH_MOUSEID) input->QueuePointer(PointerPhase::Move, screen(e.motion.x, e.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      OnFinger(e);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (KeyCode key = ToKeyCode(e.key.keysym.sym); input && !e.key.repeat && key != KeyCode::None)
        input->QueueKey(key, e.type == SDL_KEYDOWN);
      break;
    case SDL_WINDOWEVENT:
      OnWindowEvent(e.window);
      break;
    default:
      break;
  }
}

void WindowEventFeed::OnFinger(const SDL_Event& e) {
  auto* input = engine_.GetSystem<InputSystem>();
  if (!input) return;
  const std::int64_t finger = e.tfinger.fingerId;
  // The first finger down drives the primary pointer until it lifts; others are ignored.
  if (e.type == SDL_FINGERDOWN && !primaryFinger_) primaryFinger_ = finger;
  // An empty optional equals no finger, so moves and lifts that arrive with no tracked finger are
  // dropped here as well.
  if (primaryFinger_ != finger) return;
  const ScreenState& s = engine_.GetScreen();
  // SDL gives finger positions as fractions of the window: y 0.25 at height 800 becomes 600 from
  // the bottom.
  const Vector2 at{e.tfinger.x * static_cast<float>(s.width), (1 - e.tfinger.y) * static_cast<float>(s.height)};
  const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                             : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                      : PointerPhase::Move;
  // No button is passed, so the default 0 makes a touch act as the left button.
  input->QueuePointer(phase, at);
  // Released only after the Up is queued; the next finger to go down can then take over the
  // pointer.
  if (e.type == SDL_FINGERUP) primaryFinger_.reset();
}

void WindowEventFeed::OnWindowEvent(const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST: {
      const bool focus = w.event == SDL_WINDOWEVENT_FOCUS_GAINED;
      // Comparing with the engine's own state drops repeats, such as a gain that comes after the
      // start-up focus was sent.
      if (startupDone_ && engine_.HasFocus() != focus) engine_.SendApplicationFocus(focus);
      break;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
      SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      SetPaused(false);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // A zero or negative size is ignored, so the screen keeps its last usable size.
      if (w.data1 > 0 && w.data2 > 0) engine_.SetScreenSize(w.data1, w.data2);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      closeRequested_ = true;
      break;
    default:
      break;
  }
}

void WindowEventFeed::SetPaused(bool paused) {
  // Restored and maximised both resume, so a window that reports both sends a single resume, and
  // maximising a window that was not minimised sends none.
  if (minimised_ == paused) return;
  minimised_ = paused;
  if (auto* audio = engine_.GetSystem<AudioSystem>()) audio->SetMasterPaused(paused);
  engine_.SendApplicationPause(paused);
}

}  // namespace tuvari
