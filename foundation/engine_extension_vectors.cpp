/*
 * Small calculations on vectors that keep no state; only Random depends on something outside its
 * arguments.
 */
#include "foundation/engine_extension_vectors.h"

#include <cmath>

#include "engine/core/mathf.h"
#include "engine/platform/random.h"

namespace tuvari::EngineExtensionMethods {

Vector3 To3(Vector2 vector, float z) { return {vector.x, vector.y, z}; }
Vector3 To3(Vector3 vector, float z) { return {vector.x, vector.y, z}; }

Vector2 SwapXY(Vector2 v) { return {v.y, v.x}; }
// A quarter turn counterclockwise: (1, 0) becomes (0, 1).
Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }

// The result lies between -pi and pi; (0, 2) gives pi/2, which the degree form turns into 90.
float EularAngleAsRad(Vector2 v) { return std::atan2(v.y, v.x); }
float EularAngleAsDeg(Vector2 v) { return EularAngleAsRad(v) * Mathf::Rad2Deg; }

bool InsideSquare(Vector2 p, Vector2 other, float halfWidth, float offsetX, float offsetY) {
  // With halfWidth 5, a distance of exactly 5 on either axis is outside.
  return std::abs(p.x + offsetX - other.x) < halfWidth && std::abs(p.y + offsetY - other.y) < halfWidth;
}

namespace {

// Low bound first, so a negative limit gives its negation instead of undefined behaviour.
float Limit(float v, float limit) { return v < -limit ? -limit : (v > limit ? limit : v); }

}  // namespace

Vector2 LimitAbsolute(Vector2 v, Vector2 limit) { return {Limit(v.x, limit.x), Limit(v.y, limit.y)}; }

Vector2 Random(const Rect& rect) {
  // The qualified name is needed because the function Random hides the engine's Random in this
  // namespace.
  const float x = tuvari::Random::Range(rect.xMin(), rect.xMin() + rect.width);
  const float y = tuvari::Random::Range(rect.yMin(), rect.yMin() + rect.height);
  return {x, y};
}

}  // namespace tuvari::EngineExtensionMethods
