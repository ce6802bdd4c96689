#pragma once

struct SDL_Renderer;

namespace tuvari {

class Engine;

// Draws one frame of the engine's scene model onto an SDL renderer: world
// sprites through the main camera, then every canvas. The same code serves
// the window and off-screen screenshots.
class FrameDrawer {
 public:
  explicit FrameDrawer(Engine& engine) : engine_(engine) {}
  void Draw(SDL_Renderer* renderer, int width, int height);

 private:
  Engine& engine_;
};

}  // namespace tuvari
