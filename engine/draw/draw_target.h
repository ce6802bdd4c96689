#pragma once
#include <optional>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/draw/affine2.h"
#include "engine/draw/mesh.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tuvari {

// An SDL renderer seen in the engine's screen pixels (origin bottom left). The
// output may have another size than the engine's screen (a high-density
// window, a capture): everything is scaled to fill it.
class DrawTarget {
 public:
  DrawTarget(SDL_Renderer* renderer, int outputWidth, int outputHeight, int screenWidth, int screenHeight);

  SDL_Renderer* Renderer() const { return renderer_; }
  // Engine screen pixels to output pixels (top-left origin).
  const Affine2& ScreenToOutput() const { return screenToOutput_; }
  // Output pixels per screen pixel (the larger axis).
  float OutputScale() const { return screenToOutput_.Scale(); }

  void Clear(Color color);
  void FillScreenRect(Rect screen, Color color);
  // Draws the mesh mapped by `localToScreen`, the texture modulated by the colour
  // (a null texture fills with the colour). On SDL's software renderer a
  // textured mesh too large for its triangle arithmetic is drawn in tiles.
  void DrawMesh(const Mesh& mesh, const Affine2& localToScreen, SDL_Texture* texture, Color color);
  // Draws the whole texture over a local rectangle, modulated by the colour. On
  // a map that neither turns nor mirrors it is a plain copy: SDL's software
  // renderer draws a wide two-triangle quad unevenly and loses its last row.
  void DrawTexture(SDL_Texture* texture, Rect local, const Affine2& localToScreen, Color color);
  // Limits drawing to a screen rectangle (none: the whole output).
  void SetClip(std::optional<Rect> screen);

 private:
  SDL_Renderer* renderer_;
  int outputWidth_, outputHeight_;
  bool software_ = false;  // SDL's software renderer
  Affine2 screenToOutput_;
};

}  // namespace tuvari
