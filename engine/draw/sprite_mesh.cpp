/*
 * Builds a sprite's mesh one axis at a time: each axis becomes a list of segments pairing
 * positions with texture fractions, and the two lists are crossed into a grid. Border widths are
 * needed both in local units and as texture fractions, so both are derived from sprite pixels.
 */
#include "engine/draw/sprite_mesh.h"

namespace tuvari {
namespace {

// One axis: low and high borders in sprite pixels, the sprite's pixel length.
AxisSegments Axis(const SpriteMeshOptions& o, float start, float length, float low, float high, float pixels,
                  Vector2 offsetAndFlip) {
  // A border of 8 pixels on a 32-pixel sprite ends at fraction 0.25. A sprite of no length gets 0
  // instead of a division by zero.
  const float texLow = pixels > 0 ? low / pixels : 0, texHigh = pixels > 0 ? high / pixels : 0;
  const float upp = o.unitsPerPixel;
  AxisSegments segments;
  switch (o.layout) {
    case SpriteLayout::Simple:
      segments = SimpleAxis(start, length);
      break;
    case SpriteLayout::Sliced:
      segments = SlicedAxis(start, length, low * upp, high * upp, texLow, texHigh);
      break;
    case SpriteLayout::Tiled:
      segments = TiledAxis(start, length, low * upp, high * upp, texLow, texHigh, (pixels - low - high) * upp);
      break;
  }
  // Scrolling comes before the flip, so the flip acts on segments that are already wrapped.
  if (offsetAndFlip.x != 0) segments = WrapAxis(segments, offsetAndFlip.x);
  if (offsetAndFlip.y != 0) FlipAxis(segments);
  return segments;
}

}  // namespace

Mesh BuildSpriteMesh(const Sprite& sprite, Rect local, const SpriteMeshOptions& options) {
  const bool bordered = options.layout != SpriteLayout::Simple;
  const float* b = sprite.border;
  const float offsetX = options.layout == SpriteLayout::Simple ? options.textureOffset.x : 0;
  const float offsetY = options.layout == SpriteLayout::Simple ? options.textureOffset.y : 0;
  const AxisSegments xs = Axis(options, local.x, local.width, bordered ? b[0] : 0, bordered ? b[2] : 0,
                               sprite.rect.width, {offsetX, options.flipX ? 1.0f : 0.0f});
  const AxisSegments ys = Axis(options, local.y, local.height, bordered ? b[1] : 0, bordered ? b[3] : 0,
                               sprite.rect.height, {offsetY, options.flipY ? 1.0f : 0.0f});
  return BuildGrid(xs, ys);
}

}  // namespace tuvari
