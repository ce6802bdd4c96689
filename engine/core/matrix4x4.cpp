/*
 * Builds, composes and inverts affine transforms that act on column vectors: a point goes through
 * the 3x3 part first and is then shifted by t. TRS makes a transform from position, angles and
 * scale, operator* chains two, and Inverse undoes one. The translation of a product comes from
 * MultiplyPoint and that of an inverse from MultiplyVector, so those two define the convention for
 * the rest.
 */
#include "engine/core/matrix4x4.h"

#include <cmath>

#include "engine/core/mathf.h"

namespace tuvari {

namespace {

// Cosine and sine of an angle in degrees. A zero angle (most of them, in 2D)
// skips the trigonometry; cos(±0) = 1 and sin(±0) = ±0 exactly, so nothing changes.
void CosSin(float degrees, float& c, float& s) {
  if (degrees == 0) {
    c = 1;
    // Multiplying rather than assigning 0 keeps the sign of a negative zero.
    s = degrees * Mathf::Deg2Rad;
    return;
  }
  c = std::cos(degrees * Mathf::Deg2Rad);
  s = std::sin(degrees * Mathf::Deg2Rad);
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Vector3 e, Vector3 s) {
  float cx, sx, cy, sy, cz, sz;
  CosSin(e.x, cx, sx);
  CosSin(e.y, cy, sy);
  CosSin(e.z, cz, sz);
  // R = Ry * Rx * Rz
  float r[3][3] = {
      {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
      {cx * sz, cx * cz, -sx},
      {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx},
  };
  Matrix4x4 out;
  // Each scale factor multiplies a whole column, so scaling happens along the object's own axes,
  // before the rotation.
  for (int i = 0; i < 3; ++i) {
    out.m[i][0] = r[i][0] * s.x;
    out.m[i][1] = r[i][1] * s.y;
    out.m[i][2] = r[i][2] * s.z;
  }
  out.t = position;
  return out;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 out;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) out.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
  // The product applies o first, so o's translation passes through this whole transform. If this
  // one scales by 2 and moves by (1, 0, 0), an o.t of (3, 0, 0) becomes (7, 0, 0).
  out.t = MultiplyPoint(o.t);
  return out;
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const { return MultiplyVector(p) + t; }

Matrix4x4 Matrix4x4::Inverse() const {
  const auto& a = m;
  float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
              a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  // The cutoff is absolute: a uniform scale of 0.00001 has a determinant of about 1e-15 and gives
  // identity, just as a zero scale does.
  if (std::fabs(det) < 1e-12f) return Identity();
  float inv = 1.0f / det;
  Matrix4x4 out;
  out.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
  out.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
  out.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
  out.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
  out.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
  out.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
  out.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
  out.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
  out.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
  // Solving p = M * q + t for q gives the translation -(inverse of M) * t, so out.m must be
  // complete before this line.
  out.t = -out.MultiplyVector(t);
  return out;
}

}  // namespace tuvari
