#include "engine/draw/software_triangles.h"

#include <algorithm>
#include <cmath>

namespace tuvari {
namespace {

// Half of 2^31: room for SDL truncating corners to whole pixels and texture
// coordinates to whole texels.
constexpr double kBudget = 1 << 30;

// A corner as SDL holds it: the position cut to a whole pixel, in half pixels.
double HalfPixels(float v) { return 2 * std::trunc(static_cast<double>(v)); }

double Texel(const MeshVertex& v, int width, int height) {
  return std::max(std::fabs(std::trunc(static_cast<double>(v.uv.x) * width)),
                  std::fabs(std::trunc(static_cast<double>(v.uv.y) * height)));
}

bool Fits(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const Affine2& toOutput, int width,
          int height) {
  const Vector2 pa = toOutput.Apply(a.position), pb = toOutput.Apply(b.position), pc = toOutput.Apply(c.position);
  const double ax = HalfPixels(pa.x), ay = HalfPixels(pa.y);
  const double doubledArea = std::fabs((HalfPixels(pb.x) - ax) * (HalfPixels(pc.y) - ay) -
                                       (HalfPixels(pb.y) - ay) * (HalfPixels(pc.x) - ax));
  const double texel = std::max({Texel(a, width, height), Texel(b, width, height), Texel(c, width, height)});
  return doubledArea * texel <= kBudget;
}

// One triangle's texture coordinates along one axis of `size` texels, as SDL
// should get them. SDL cuts them to whole texels and takes one off the
// triangle's largest, so that an edge at the texture's end reads no further;
// left so, every tile would shift the texture its own way and the picture
// would jump at the joins. Each corner gets its nearest whole texel instead,
// one more where SDL takes one off, except at the texture's end.
void WholeTexels(float* uv[3], int size) {
  double k[3];
  for (int i = 0; i < 3; ++i) k[i] = std::clamp(std::round(static_cast<double>(*uv[i]) * size), 0.0, static_cast<double>(size));
  const double top = std::max({k[0], k[1], k[2]}), bottom = std::min({k[0], k[1], k[2]});
  for (int i = 0; i < 3; ++i) {
    double t = k[i];
    if (top == bottom) t = std::min(t, size - 1.0);  // nothing taken off: stay inside
    else if (t == top && top < size) t += 1;
    // The middle of the texel survives SDL's cut; SDL takes nothing past 1.
    *uv[i] = t < size ? static_cast<float>((t + 0.5) / size) : 1.0f;
  }
}

// Every triangle with three corners of its own, in whole texels. Corners of
// their own also keep SDL from taking two triangles that form an upright
// rectangle for a plain copy, which would draw that tile by other rules.
Mesh Unshared(const Mesh& mesh, int width, int height) {
  Mesh out;
  out.vertices.reserve(mesh.indices.size());
  out.indices.reserve(mesh.indices.size());
  for (int i : mesh.indices) {
    out.indices.push_back(static_cast<int>(out.vertices.size()));
    out.vertices.push_back(mesh.vertices[static_cast<size_t>(i)]);
  }
  for (size_t i = 0; i + 2 < out.vertices.size(); i += 3) {
    MeshVertex* v = &out.vertices[i];
    float* us[3] = {&v[0].uv.x, &v[1].uv.x, &v[2].uv.x};
    float* vs[3] = {&v[0].uv.y, &v[1].uv.y, &v[2].uv.y};
    WholeTexels(us, width);
    WholeTexels(vs, height);
  }
  return out;
}

}  // namespace

bool FitsSoftwareTriangles(const Mesh& mesh, const Affine2& toOutput, int textureWidth, int textureHeight) {
  auto at = [&](size_t i) -> const MeshVertex& { return mesh.vertices[static_cast<size_t>(mesh.indices[i])]; };
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    if (!Fits(at(i), at(i + 1), at(i + 2), toOutput, textureWidth, textureHeight)) return false;
  return true;
}

float SoftwareTileSide(float largestTexel) {
  // A triangle inside a tile of side s spans at most s + 1 whole pixels each
  // way once cut to whole pixels: its doubled area in half pixels is at most
  // 4 (s + 1)^2.
  const double texel = std::max(1.0, std::ceil(static_cast<double>(largestTexel)));
  return static_cast<float>(std::max(1.0, std::floor(std::sqrt(kBudget / (4 * texel))) - 1));
}

Mesh SoftwareTiles(const Mesh& mesh, int textureWidth, int textureHeight, Rect output) {
  float largest = 0;
  for (const MeshVertex& v : mesh.vertices)
    largest = std::max(largest, static_cast<float>(Texel(v, textureWidth, textureHeight)));
  return Unshared(CutIntoTiles(mesh, SoftwareTileSide(largest + 1), output), textureWidth, textureHeight);
}

}  // namespace tuvari
