#pragma once
#include "engine/core/rect.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

// Vector shortcuts of EngineExtensionMethods.
namespace tuvari::EngineExtensionMethods {

// (x, y, z) from a vector's x and y.
Vector3 To3(Vector2 vector, float z);
Vector3 To3(Vector3 vector, float z);
// (y, x) and (-y, x).
Vector2 SwapXY(Vector2 v);
Vector2 Perpendicular(Vector2 v);
// The direction angle atan2(y, x).
float EularAngleAsRad(Vector2 v);
float EularAngleAsDeg(Vector2 v);
// p (moved by the offsets) lies within halfWidth of other on both axes (strictly).
bool InsideSquare(Vector2 p, Vector2 other, float halfWidth, float offsetX, float offsetY);
// Each component clamped to [-limit, +limit] of the same component.
Vector2 LimitAbsolute(Vector2 v, Vector2 limit);
// A point drawn uniformly in the rectangle (edges included), from the engine's random source.
Vector2 Random(const Rect& rect);

}  // namespace tuvari::EngineExtensionMethods
