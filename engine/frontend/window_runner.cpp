/*
 * Opens the window and runs the frame loop: feed events, step the engine, present, wait.
 * GameWindow owns the SDL window, renderer and drawer, WindowEventFeed turns events into engine
 * calls, and FramePacer holds the rate. SDL's video may already have been started by
 * DisplayAvailable; RunWindow starts it only if needed and stops it after the window is gone.
 */
#include "engine/frontend/window_runner.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "engine/core/engine.h"
#include "engine/draw/frame_drawer.h"
#include "engine/frontend/headless_runner.h"
#include "engine/frontend/launch_options.h"
#include "engine/frontend/window_events.h"

namespace tuvari {
namespace {

constexpr int kDefaultFrameRate = 60;
constexpr Uint32 kVideo = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// The window, its renderer and the drawer of that renderer (destroyed in reverse).
class GameWindow {
 public:
  GameWindow(Engine& engine, int width, int height) {
    window_ = SDL_CreateWindow("Tuvari Bird", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) return;
    // Set before the drawer exists, because SDL reads this hint when a texture is created.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // sprites are scaled to the window
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // Falls back to software drawing when SDL offers no renderer by default.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return;
    drawer_ = std::make_unique<FrameDrawer>(engine, renderer_);
    // The window manager may not grant the size asked for.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w > 0 && h > 0) engine.SetScreenSize(w, h);
  }
  ~GameWindow() {
    // The drawer uses the renderer and the renderer belongs to the window, so they go in this
    // order.
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // The drawer is made last, so having one means the window and renderer exist too. Present relies
  // on this.
  bool Ok() const { return drawer_ != nullptr; }

  void Present() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    drawer_->Draw(w, h);
    SDL_RenderPresent(renderer_);
  }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameDrawer> drawer_;
};

// Sleeps until the next frame is due at the given rate; a late frame starts the count again.
class FramePacer {
 public:
  void Wait(int framesPerSecond) {
    // Adds to the due time, not to the current time, so small sleep errors do not pile up. 60
    // frames per second give steps of 16666 microseconds; the rate must not be 0, which
    // PacedFrameRate ensures.
    next_ += std::chrono::microseconds(1000000 / framesPerSecond);
    const auto now = std::chrono::steady_clock::now();
    if (next_ > now)
      std::this_thread::sleep_until(next_);
    else
      next_ = now;
  }

 private:
  std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
};

}  // namespace

bool DisplayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  if ((!x || !*x) && (!wayland || !*wayland)) return false;
  // Video stays up for the window run: starting it a second time leaks inside SDL's X11 code.
  return SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(kVideo) == 0;
}

int PacedFrameRate(const Engine& engine) {
  const int target = engine.GetTime().targetFrameRate;
  return target > 0 ? target : kDefaultFrameRate;
}

std::string RunWindow(Engine& engine, const LaunchOptions& options, std::string& error, const RunHooks& hooks) {
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(kVideo) != 0) {
    error = std::string("cannot start video: ") + SDL_GetError();
    return {};
  }
  std::string summary;
  {
    // Lives in its own block so that the window, renderer and drawer are destroyed before the
    // video subsystem is stopped below.
    GameWindow window(engine, options.width, options.height);
    if (!window.Ok()) {
      error = std::string("cannot open a window: ") + SDL_GetError();
    } else {
      WindowEventFeed feed(engine);
      FramePacer pacer;
      bool focusSent = false;
      for (;;) {
        for (SDL_Event e; SDL_PollEvent(&e);) feed.Feed(e);
        // Checked between the events and the step, so a close request ends the loop without
        // running another frame.
        if (feed.CloseRequested() || RunLimitReached(engine, options, -1)) break;
        engine.Step();
        if (!focusSent && engine.GetTime().frameCount >= 2) {
          engine.SendApplicationFocus(true);  // as on a device, right after start-up
          feed.StartupFocusSent();
          focusSent = true;
        }
        // A minimised window is not drawn, but the engine still steps and the loop is still paced.
        if (!feed.Minimised()) window.Present();
        if (hooks.afterFrame) hooks.afterFrame();
        pacer.Wait(PacedFrameRate(engine));
      }
      // The hook runs before the engine hears of the quit, and the summary is taken after it.
      if (hooks.beforeQuit) hooks.beforeQuit();
      engine.SendApplicationQuit();
      summary = RunSummary(engine, "window");
    }
  }
  SDL_QuitSubSystem(kVideo);
  return summary;
}

}  // namespace tuvari
