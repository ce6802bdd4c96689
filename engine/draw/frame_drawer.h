#pragma once
#include <memory>

struct SDL_Renderer;

namespace tuvari {

class Engine;
class SpriteTextures;
class TextPainter;

// Draws one frame of the engine's scene model onto an SDL renderer, in this
// order: the lowest camera's background, then for each camera (lower depth
// first) its sprites back to front and the camera canvases it draws; then
// the overlay canvases (and camera canvases whose camera does not draw). The same
// code serves the window and off-screen captures. Textures belong to the
// renderer, so a drawer serves the one renderer it was made for.
class FrameDrawer {
 public:
  FrameDrawer(Engine& engine, SDL_Renderer* renderer);
  ~FrameDrawer();
  FrameDrawer(const FrameDrawer&) = delete;
  FrameDrawer& operator=(const FrameDrawer&) = delete;

  // Draws the current state at the output's pixel size (the engine's screen scaled to fit it).
  void Draw(int outputWidth, int outputHeight);

  SpriteTextures& Sprites() { return *sprites_; }
  TextPainter& Texts() { return *texts_; }

 private:
  Engine& engine_;
  SDL_Renderer* renderer_;
  std::unique_ptr<SpriteTextures> sprites_;
  std::unique_ptr<TextPainter> texts_;
};

}  // namespace tuvari
