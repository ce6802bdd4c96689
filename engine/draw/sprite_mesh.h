#pragma once
#include "engine/core/rect.h"
#include "engine/core/vector2.h"
#include "engine/draw/mesh.h"
#include "engine/render/sprite.h"

namespace tuvari {

// How a sprite covers the rectangle it is drawn in.
enum class SpriteLayout {
  Simple,  // stretched over the rectangle
  Sliced,  // borders at their size, the middle stretched
  Tiled,   // borders at their size, the middle repeated at its own size
};

struct SpriteMeshOptions {
  SpriteLayout layout = SpriteLayout::Simple;
  float unitsPerPixel = 0.01f;  // local units per sprite pixel (borders and tiles)
  bool flipX = false;
  bool flipY = false;
  Vector2 textureOffset;        // scrolls the texture (texture fractions), simple layout only
};

// The textured mesh of a sprite over a local rectangle.
Mesh BuildSpriteMesh(const Sprite& sprite, Rect local, const SpriteMeshOptions& options);

}  // namespace tuvari
