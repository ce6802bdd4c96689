#pragma once
#include "engine/core/vector3.h"

namespace tuvari {

// Affine transform (3x3 linear part plus translation), enough for object placement.
struct Matrix4x4 {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vector3 t;

  static Matrix4x4 Identity() { return {}; }
  // Translation, rotation from Euler angles in degrees (z, then x, then y), scale.
  static Matrix4x4 TRS(Vector3 position, Vector3 eulerDegrees, Vector3 scale);

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector3 MultiplyPoint(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  // Inverse of an invertible affine transform; identity when singular.
  Matrix4x4 Inverse() const;
};

}  // namespace tuvari
