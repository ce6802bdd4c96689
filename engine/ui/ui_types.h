#pragma once
#include "engine/core/vector2.h"

namespace tuvari {

// The two layout axes; the value indexes x (0) and y (1) of a vector.
enum class Axis { Horizontal = 0, Vertical = 1 };

// Where content sits inside a box (text in its rectangle, children in a layout group).
enum class Alignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// 0 (left), 0.5 or 1 (right) for the alignment's column.
inline float HorizontalFraction(Alignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 0 (top), 0.5 or 1 (bottom) for the alignment's row.
inline float VerticalFractionFromTop(Alignment a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

// The component of a vector on an axis.
inline float& Along(Vector2& v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }
inline float Along(const Vector2& v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }

// Inner margins of a box, in canvas units.
struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};

}  // namespace tuvari
