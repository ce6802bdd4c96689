/*
 * A plain value rectangle that stores a corner and a size and derives its far edges and centre
 * from them.
 */
#pragma once
#include "engine/core/vector2.h"

namespace tuvari {

// Axis-aligned rectangle: minimum corner plus size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vector2 size() const { return {width, height}; }
  // Half-open: with x = 0 and width = 10, 0 is inside and 10 is not. A zero or negative width or
  // height contains no point.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace tuvari
