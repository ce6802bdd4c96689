#pragma once
#include "engine/core/vector2.h"

namespace tuvari {

// A 2D affine map: p -> origin + ex * p.x + ey * p.y. Every step from a
// sprite's or an element's local units to output pixels is one (orthographic
// cameras, rect corners, the output flip), so the drawer composes them once.
struct Affine2 {
  Vector2 origin;
  Vector2 ex{1, 0};
  Vector2 ey{0, 1};

  Vector2 Apply(Vector2 p) const { return origin + ex * p.x + ey * p.y; }
  // The map that sends (0,0), (1,0) and (0,1) to the three points.
  static Affine2 FromPoints(Vector2 atOrigin, Vector2 atUnitX, Vector2 atUnitY) {
    return {atOrigin, atUnitX - atOrigin, atUnitY - atOrigin};
  }
  // First this map, then `after`. The axes are composed as directions, not
  // as differences of mapped points: subtracting two far-off points loses
  // the low bits, and a full-screen rectangle's far edge then falls short of
  // the last pixel, which SDL's software renderer drops.
  Affine2 Then(const Affine2& after) const {
    return {after.Apply(origin), after.ex * ex.x + after.ey * ex.y, after.ex * ey.x + after.ey * ey.y};
  }
  // Output length of one local unit (the larger axis scale).
  float Scale() const {
    const float x = ex.Magnitude(), y = ey.Magnitude();
    return x > y ? x : y;
  }
};

}  // namespace tuvari
