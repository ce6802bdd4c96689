#include "engine/frontend/window_runner.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/engine.h"
#include "engine/draw/frame_drawer.h"
#include "engine/frontend/headless_runner.h"
#include "engine/frontend/launch_options.h"
#include "engine/frontend/quit_signal.h"
#include "engine/input/input_system.h"

namespace tuvari {
namespace {

KeyCode ToKeyCode(SDL_Keycode key) {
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

class Window {
 public:
  Window(Engine& engine, int width, int height) : engine_(engine), drawer_(engine) {
    window_ = SDL_CreateWindow("Tuvari Bird", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) return;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  ~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }
  bool Ok() const { return window_ && renderer_; }

  // Feeds pending SDL events to the engine; false once the window was closed.
  bool Pump() {
    SDL_Event e;
    bool open = true;
    auto* input = engine_.GetSystem<InputSystem>();
    const float height = static_cast<float>(engine_.GetScreen().height);
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT: open = false; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          if (input && e.button.which != SDL_TOUCH_MOUSEID)
            input->QueuePointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                                {static_cast<float>(e.button.x), height - static_cast<float>(e.button.y)},
                                e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2);
          break;
        case SDL_MOUSEMOTION:
          if (input) input->QueuePointer(PointerPhase::Move, {static_cast<float>(e.motion.x), height - static_cast<float>(e.motion.y)});
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
          // Touches drive the primary pointer.
          float x = e.tfinger.x * static_cast<float>(engine_.GetScreen().width);
          float y = height - e.tfinger.y * height;
          PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                               : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                        : PointerPhase::Move;
          if (input) input->QueuePointer(phase, {x, y});
          break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          if (input && !e.key.repeat) input->QueueKey(ToKeyCode(e.key.keysym.sym), e.type == SDL_KEYDOWN);
          break;
        case SDL_WINDOWEVENT: OnWindowEvent(e.window); break;
        default: break;
      }
    }
    return open;
  }

  void Present() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    drawer_.Draw(renderer_, w, h);
    SDL_RenderPresent(renderer_);
  }

 private:
  void OnWindowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.SendApplicationFocus(true); break;
      case SDL_WINDOWEVENT_FOCUS_LOST: engine_.SendApplicationFocus(false); break;
      case SDL_WINDOWEVENT_MINIMIZED: engine_.SendApplicationPause(true); break;
      case SDL_WINDOWEVENT_RESTORED: engine_.SendApplicationPause(false); break;
      case SDL_WINDOWEVENT_SIZE_CHANGED: engine_.SetScreenSize(w.data1, w.data2); break;
      default: break;
    }
  }

  Engine& engine_;
  FrameDrawer drawer_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace

bool DisplayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!x || !*x) && (!wayland || !*wayland)) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  return true;
}

std::string RunWindow(Engine& engine, const LaunchOptions& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start video: ") + SDL_GetError();
    return {};
  }
  Window window(engine, options.width, options.height);
  if (!window.Ok()) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return {};
  }
  const double seconds = options.seconds.value_or(1e300);
  const long long frames = options.frames.value_or(-1);
  bool focusSent = false;
  auto next = std::chrono::steady_clock::now();
  while (window.Pump() && !engine.QuitRequested() && !QuitSignalReceived()) {
    const TimeState& t = engine.GetTime();
    if ((frames >= 0 && t.frameCount >= frames) || t.realTime >= seconds) break;
    engine.Step();
    if (!focusSent && engine.GetTime().frameCount >= 2) {
      engine.SendApplicationFocus(true);  // as on a device, right after start-up
      focusSent = true;
    }
    window.Present();
    int fps = engine.GetTime().targetFrameRate > 0 ? engine.GetTime().targetFrameRate : 60;
    next += std::chrono::microseconds(1000000 / fps);
    auto now = std::chrono::steady_clock::now();
    if (next > now)
      std::this_thread::sleep_until(next);
    else
      next = now;
  }
  engine.SendApplicationQuit();
  std::string summary = RunSummary(engine, "window");
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return summary;
}

}  // namespace tuvari
