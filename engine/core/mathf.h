/*
 * Stateless float arithmetic for clamping, interpolation, wrapping and angles. LerpAngle builds on
 * DeltaAngle, which builds on Repeat, so a change to the wrapping rule reaches all three.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace tuvari {

// Float helpers with the engine's usual names.
struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;

  static float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
  static float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
  // Shortest signed difference between two angles in degrees, in [-180, 180].
  static float DeltaAngle(float current, float target) {
    // Repeat wraps the difference into one turn, then values above 180 move down by 360. From 350
    // to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    float d = Repeat(target - current, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
  }
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
  static bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8);
  }
};

}  // namespace tuvari
