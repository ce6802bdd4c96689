/*
 * Cuts a mesh down to the share that a fill amount shows, using half-plane clips alone. Straight
 * fills take one clip; radial fills join wedges of two clips each around a pivot on or in the
 * rectangle. Angles are degrees counter-clockwise from the x axis with y up, so a clockwise sweep
 * is negative.
 */
#include "engine/draw/image_fill.h"

#include <algorithm>
#include <cmath>

namespace tuvari {
namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

Vector2 Direction(float degrees) { return {std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)}; }
// A quarter turn counter-clockwise: (1, 0) becomes (0, 1).
Vector2 Left(Vector2 d) { return {-d.y, d.x}; }

Mesh Linear(const Mesh& mesh, Rect rect, bool horizontal, bool fromHigh, float amount) {
  const float length = horizontal ? rect.width : rect.height;
  const Vector2 axis = horizontal ? Vector2{1, 0} : Vector2{0, 1};
  const Vector2 low{rect.xMin(), rect.yMin()}, high{rect.xMax(), rect.yMax()};
  // With x from 0 to 200 and amount 0.25, the high side cuts at 150 and keeps 150 to 200; the low
  // side cuts at 50 and keeps 0 to 50.
  if (fromHigh) return ClipToHalfPlane(mesh, high - axis * (length * amount), axis);
  return ClipToHalfPlane(mesh, low + axis * (length * amount), -axis);
}

// The wedge from angle `from` sweeping by `sweep` degrees around the centre,
// cut in pieces of at most 90 degrees so each is the meet of two half-planes.
Mesh Wedge(const Mesh& mesh, Vector2 centre, float from, float sweep) {
  Mesh out;
  // A sweep of 225 makes three pieces of 75 degrees. The small subtraction keeps rounding just
  // above a multiple of 90 from adding a piece.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 90.0f - 1e-4f)));
  for (int i = 0; i < pieces; ++i) {
    const float a0 = from + sweep * static_cast<float>(i) / static_cast<float>(pieces);
    const float a1 = from + sweep * static_cast<float>(i + 1) / static_cast<float>(pieces);
    // Flips both normals for a clockwise sweep, so the first clip keeps what lies ahead of a0 and
    // the second what lies behind a1. From 0 by 90 the normals are (0, 1) and (1, 0): the upper
    // right quarter.
    const float turn = sweep > 0 ? 1.0f : -1.0f;
    Mesh piece = ClipToHalfPlane(mesh, centre, Left(Direction(a0)) * turn);
    piece = ClipToHalfPlane(piece, centre, Left(Direction(a1)) * -turn);
    out.Append(piece);
  }
  return out;
}

}  // namespace

Mesh ApplyFill(const Mesh& mesh, Rect rect, Image::FillMethod method, int origin, bool clockwise, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount >= 1) return mesh;
  if (amount <= 0) return {};
  origin = std::clamp(origin, 0, 3);
  const float sign = clockwise ? -1.0f : 1.0f;
  const float o = static_cast<float>(origin);
  switch (method) {
    case Image::FillMethod::Horizontal:
      return Linear(mesh, rect, true, origin == 1, amount);
    case Image::FillMethod::Vertical:
      return Linear(mesh, rect, false, origin == 1, amount);
    case Image::FillMethod::Radial90: {
      const Vector2 corners[4] = {{rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()},
                                  {rect.xMax(), rect.yMax()}, {rect.xMax(), rect.yMin()}};
      // Clockwise starts from the edge nearer in clockwise order.
      const float start = clockwise ? 90 - 90 * o : -90 * o;
      // At the bottom left, half a clockwise fill runs from 90 (up the left edge) down to 45;
      // counter-clockwise it runs from 0 up to 45.
      return Wedge(mesh, corners[origin], start, sign * 90 * amount);
    }
    case Image::FillMethod::Radial180: {
      const Vector2 c = rect.center();
      const Vector2 edges[4] = {{c.x, rect.yMin()}, {rect.xMin(), c.y}, {c.x, rect.yMax()}, {rect.xMax(), c.y}};
      // From the bottom edge, clockwise goes from 180 over the top towards 0, and
      // counter-clockwise from 0 towards 180.
      const float start = clockwise ? 180 - 90 * o : -90 * o;
      return Wedge(mesh, edges[origin], start, sign * 180 * amount);
    }
    case Image::FillMethod::Radial360:
      return Wedge(mesh, rect.center(), -90 + 90 * o, sign * 360 * amount);
  }
  // Reached only by a method value outside the cases above; the mesh then stays whole.
  return mesh;
}

}  // namespace tuvari
