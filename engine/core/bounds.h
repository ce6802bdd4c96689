#pragma once
#include <algorithm>

#include "engine/core/vector3.h"

namespace tuvari {

// Axis-aligned box in world units, held as centre and full size.
struct Bounds {
  Vector3 center;
  Vector3 size;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center_, Vector3 size_) : center(center_), size(size_) {}
  constexpr bool operator==(const Bounds&) const = default;

  static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

  constexpr Vector3 Extents() const { return size * 0.5f; }
  constexpr Vector3 Min() const { return center - Extents(); }
  constexpr Vector3 Max() const { return center + Extents(); }

  // Inclusive on every face.
  bool Contains(Vector3 p) const {
    const Vector3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // Overlap in x and y only (the game is flat; z orders layers).
  bool Intersects2D(const Bounds& o) const {
    const Vector3 a = Min(), b = Max(), c = o.Min(), d = o.Max();
    return a.x <= d.x && c.x <= b.x && a.y <= d.y && c.y <= b.y;
  }
  // Grows the box to hold the point.
  void Encapsulate(Vector3 p) {
    const Vector3 lo = Min(), hi = Max();
    *this = FromMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                       {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
  }
};

}  // namespace tuvari
