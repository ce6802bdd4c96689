#include "engine/draw/mesh.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace tuvari {
namespace {

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

MeshVertex Between(const MeshVertex& a, const MeshVertex& b, float t) {
  return {Vector2::Lerp(a.position, b.position, t), Vector2::Lerp(a.uv, b.uv, t)};
}

// A polygon with (next to) no area, as a cut through a vertex leaves.
bool Degenerate(const std::vector<MeshVertex>& polygon) {
  if (polygon.size() < 3) return true;
  float twiceArea = 0, extent = 0;
  const Vector2 o = polygon[0].position;
  for (size_t i = 1; i + 1 < polygon.size(); ++i) {
    const Vector2 a = polygon[i].position - o, b = polygon[i + 1].position - o;
    twiceArea += a.x * b.y - a.y * b.x;
    extent = std::max({extent, std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)});
  }
  return std::fabs(twiceArea) <= 1e-9f * extent * extent;
}

using Polygon = std::vector<MeshVertex>;

// The coordinate a cut line x = at (x) or y = at (not x) is measured in.
float Along(Vector2 p, bool x) { return x ? p.x : p.y; }

// Where the edge a-b crosses the cut line. Worked out from the edge's lower
// end, so every polygon holding the edge, either way round, gets the same bits.
MeshVertex Crossing(MeshVertex a, MeshVertex b, bool x, float at) {
  if (std::tie(b.position.x, b.position.y) < std::tie(a.position.x, a.position.y)) std::swap(a, b);
  const float from = Along(a.position, x), to = Along(b.position, x);
  MeshVertex c = Between(a, b, (at - from) / (to - from));
  (x ? c.position.x : c.position.y) = at;  // exactly on the line, whatever the rounding
  return c;
}

// The polygon's parts below and above a cut line; both hold the cut points.
std::pair<Polygon, Polygon> Split(const Polygon& polygon, bool x, float at) {
  Polygon low, high;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const MeshVertex& a = polygon[i];
    const MeshVertex& b = polygon[(i + 1) % polygon.size()];
    const float da = Along(a.position, x) - at, db = Along(b.position, x) - at;
    if (da <= 0) low.push_back(a);
    if (da >= 0) high.push_back(a);
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
      const MeshVertex c = Crossing(a, b, x, at);
      low.push_back(c);
      high.push_back(c);
    }
  }
  return {std::move(low), std::move(high)};
}

// Lines from `from` to `to`, both included, evenly spread at most `tile` apart.
std::vector<float> CutLines(float from, float to, float tile) {
  const int gaps = std::max(1, static_cast<int>(std::ceil((to - from) / tile)));
  std::vector<float> lines{from};
  for (int k = 1; k < gaps; ++k) lines.push_back(from + (to - from) * static_cast<float>(k) / static_cast<float>(gaps));
  lines.push_back(to);
  return lines;
}

// The mesh's convex polygons as AddConvex lays them out: fans of triangles
// (first, i, i + 1) over consecutive corners.
std::vector<Polygon> Polygons(const Mesh& mesh) {
  std::vector<Polygon> out;
  auto at = [&](int i) { return mesh.vertices[static_cast<size_t>(i)]; };
  int first = -1, last = -1;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const int a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    if (a == first && b == last) {
      out.back().push_back(at(c));
    } else {
      out.push_back({at(a), at(b), at(c)});
      first = a;
    }
    last = c;
  }
  return out;
}

// The part of the mesh's extent along one axis that lies within [low, high].
std::pair<float, float> Extent(const Mesh& mesh, bool x, float low, float high) {
  float from = high, to = low;
  for (const MeshVertex& v : mesh.vertices) {
    from = std::min(from, Along(v.position, x));
    to = std::max(to, Along(v.position, x));
  }
  return {std::max(from, low), std::min(to, high)};
}

// Hands on the parts between consecutive lines, lowest first; what lies
// outside the first and last line is dropped. Each part is cut from what the
// previous cut left, so neighbours share the cut's own points.
template <class Part>
void CutBetween(Polygon polygon, bool x, const std::vector<float>& lines, Part part) {
  for (size_t i = 0; i < lines.size() && polygon.size() >= 3; ++i) {
    auto [low, high] = Split(polygon, x, lines[i]);
    if (i > 0 && low.size() >= 3) part(std::move(low));
    polygon = std::move(high);
  }
}

// Segments of [start, start + length] with borders; the middle filled by `middle`.
template <class Middle>
AxisSegments Bordered(float start, float length, float low, float high, float lowTex, float highTex, Middle middle) {
  if (length <= 0) return {};
  low = std::max(0.0f, low);
  high = std::max(0.0f, high);
  if (low + high > length && low + high > 0) {
    const float shrink = length / (low + high);
    low *= shrink;
    high *= shrink;
  }
  AxisSegments out;
  if (low > 0) out.push_back({start, start + low, 0, lowTex});
  middle(out, start + low, length - low - high, lowTex, 1 - highTex);
  if (high > 0) out.push_back({start + length - high, start + length, 1 - highTex, 1});
  return out;
}

}  // namespace

void Mesh::AddConvex(const std::vector<MeshVertex>& polygon) {
  if (polygon.size() < 3) return;
  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), polygon.begin(), polygon.end());
  for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
    indices.push_back(first);
    indices.push_back(first + i);
    indices.push_back(first + i + 1);
  }
}

void Mesh::Append(const Mesh& other) {
  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (int i : other.indices) indices.push_back(first + i);
}

AxisSegments SimpleAxis(float start, float length) {
  if (length == 0) return {};
  return {{start, start + length, 0, 1}};
}

AxisSegments SlicedAxis(float start, float length, float low, float high, float lowTex, float highTex) {
  return Bordered(start, length, low, high, lowTex, highTex, [](AxisSegments& out, float from, float len, float t0, float t1) {
    if (len > 0) out.push_back({from, from + len, t0, t1});
  });
}

AxisSegments TiledAxis(float start, float length, float low, float high, float lowTex, float highTex, float tile) {
  return Bordered(start, length, low, high, lowTex, highTex, [tile](AxisSegments& out, float from, float len, float t0, float t1) {
    if (len <= 0) return;
    if (tile <= 0) {
      out.push_back({from, from + len, t0, t1});
      return;
    }
    // A pathological tile size must not make millions of quads.
    const float step = std::max(tile, len / 512);
    for (float at = from; at < from + len - 1e-6f; at += step) {
      const float to = std::min(at + step, from + len);
      out.push_back({at, to, t0, t0 + (t1 - t0) * (to - at) / step});
    }
  });
}

void FlipAxis(AxisSegments& segments) {
  for (AxisSegment& s : segments) {
    s.texFrom = 1 - s.texFrom;
    s.texTo = 1 - s.texTo;
  }
}

AxisSegments WrapAxis(const AxisSegments& segments, float offset) {
  offset -= std::floor(offset);
  if (offset == 0) return segments;
  AxisSegments out;
  for (const AxisSegment& s : segments) {
    float a = s.texFrom + offset, b = s.texTo + offset;
    const float base = std::floor(std::min(a, b));
    a -= base;
    b -= base;
    const float hi = std::max(a, b);
    if (hi <= 1) {
      out.push_back({s.from, s.to, a, b});
      continue;
    }
    // Split where the texture coordinate crosses 1; the far part continues from the other edge.
    const float cut = s.from + (s.to - s.from) * (1 - a) / (b - a);
    if (b > a) {
      out.push_back({s.from, cut, a, 1});
      out.push_back({cut, s.to, 0, b - 1});
    } else {
      out.push_back({s.from, cut, a - 1, 0});
      out.push_back({cut, s.to, 1, b});
    }
  }
  return out;
}

Mesh BuildGrid(const AxisSegments& xs, const AxisSegments& ys) {
  Mesh mesh;
  for (const AxisSegment& y : ys)
    for (const AxisSegment& x : xs) {
      // Texture v runs downwards.
      mesh.AddConvex({{{x.from, y.from}, {x.texFrom, 1 - y.texFrom}},
                      {{x.to, y.from}, {x.texTo, 1 - y.texFrom}},
                      {{x.to, y.to}, {x.texTo, 1 - y.texTo}},
                      {{x.from, y.to}, {x.texFrom, 1 - y.texTo}}});
    }
  return mesh;
}

Mesh ClipToHalfPlane(const Mesh& mesh, Vector2 point, Vector2 normal) {
  Mesh out;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const MeshVertex tri[3] = {mesh.vertices[static_cast<size_t>(mesh.indices[i])],
                               mesh.vertices[static_cast<size_t>(mesh.indices[i + 1])],
                               mesh.vertices[static_cast<size_t>(mesh.indices[i + 2])]};
    std::vector<MeshVertex> kept;
    for (int k = 0; k < 3; ++k) {
      const MeshVertex& a = tri[k];
      const MeshVertex& b = tri[(k + 1) % 3];
      const float da = Dot(a.position - point, normal), db = Dot(b.position - point, normal);
      if (da >= 0) kept.push_back(a);
      if ((da >= 0) != (db >= 0)) kept.push_back(Between(a, b, da / (da - db)));
    }
    if (!Degenerate(kept)) out.AddConvex(kept);
  }
  return out;
}

Mesh CutIntoTiles(const Mesh& mesh, float tile, Rect area) {
  if (!(tile > 0)) return mesh;
  const auto [left, right] = Extent(mesh, true, area.xMin(), area.xMax());
  const auto [bottom, top] = Extent(mesh, false, area.yMin(), area.yMax());
  if (!(left < right && bottom < top)) return {};  // nothing inside (or no number)
  const std::vector<float> columns = CutLines(left, right, tile), rows = CutLines(bottom, top, tile);
  Mesh out;
  // Whole polygons, not their triangles: cuts through a quad's diagonal would
  // give each side its own rounding of the texture there. Columns first, then
  // rows within each column, for every polygon alike, so two polygons sharing
  // an edge cut it at the same points.
  for (Polygon& polygon : Polygons(mesh))
    CutBetween(std::move(polygon), true, columns, [&](Polygon column) {
      CutBetween(std::move(column), false, rows, [&](Polygon piece) {
        if (!Degenerate(piece)) out.AddConvex(piece);
      });
    });
  return out;
}

}  // namespace tuvari
