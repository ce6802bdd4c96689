/*
 * A pair of floats with component-wise arithmetic, passed by value; Affine2 uses it both for
 * points and for axis directions.
 */
#pragma once
#include <cmath>

namespace tuvari {

// 2D vector in world or interface units.
struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  // Compares exactly, so results that differ by one rounding step are unequal, and a NaN component
  // makes a vector unequal to itself.
  constexpr bool operator==(const Vector2&) const = default;

  float Magnitude() const { return std::sqrt(x * x + y * y); }
  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  // t is not clamped: from 0 to 10, t = 1.5 gives 15.
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
};

inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace tuvari
