#pragma once
#include <vector>

#include "engine/core/rect.h"
#include "engine/core/vector2.h"

namespace tuvari {

// A point of a textured mesh: local position and texture coordinate (0..1,
// u to the right, v downwards as textures are stored).
struct MeshVertex {
  Vector2 position;
  Vector2 uv;
};

// Triangles over vertices, in local units.
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;  // three per triangle

  bool Empty() const { return indices.empty(); }
  // Adds a convex polygon (at least three points, in order) as a fan.
  void AddConvex(const std::vector<MeshVertex>& polygon);
  // Appends another mesh's triangles.
  void Append(const Mesh& other);
};

// One stretch of an axis: local units [from, to] show texture [texFrom, texTo],
// texture fractions counted from the left (x) or the bottom (y).
struct AxisSegment {
  float from, to;
  float texFrom, texTo;
};
using AxisSegments = std::vector<AxisSegment>;

// The whole texture over [start, start + length].
AxisSegments SimpleAxis(float start, float length);
// Borders (local units, with their texture fractions) kept at their size, the
// middle stretched; borders larger than the length shrink in proportion.
AxisSegments SlicedAxis(float start, float length, float lowBorder, float highBorder, float lowTex, float highTex);
// Like sliced, but the middle repeats at `tile` local units per repeat (the
// last repeat cut short). A tile of 0 stretches.
AxisSegments TiledAxis(float start, float length, float lowBorder, float highBorder, float lowTex, float highTex,
                       float tile);
// Mirrors the texture along the axis.
void FlipAxis(AxisSegments& segments);
// Scrolls the texture by `offset` (texture fractions), wrapping around: a
// segment crossing the texture's edge is split in two.
AxisSegments WrapAxis(const AxisSegments& segments, float offset);

// One quad per pair of x and y segments.
Mesh BuildGrid(const AxisSegments& xs, const AxisSegments& ys);

// Keeps the part of the mesh where dot(p - point, normal) >= 0 (texture
// coordinates interpolated along cut edges).
Mesh ClipToHalfPlane(const Mesh& mesh, Vector2 point, Vector2 normal);

// Cuts the mesh's polygons (the fans of triangles AddConvex lays out) into
// tiles at most `tile` a side, on lines spread evenly over the part of the
// mesh inside `area`; what lies outside `area` is dropped. Pieces meeting
// along a cut, within a polygon or across an edge two polygons share, have the
// very same cut points (positions and texture coordinates), so they meet
// without gaps or overlaps.
Mesh CutIntoTiles(const Mesh& mesh, float tile, Rect area);

}  // namespace tuvari
