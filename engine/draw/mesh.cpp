#include "engine/draw/mesh.h"

#include <algorithm>
#include <cmath>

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

}  // namespace tuvari
