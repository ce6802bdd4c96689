/*
 * Checks the geometry that sprites and filled images are drawn from: segments along one axis,
 * grids built from two axes, partial fills, and meshes cut into tiles. Axis tests compare segment
 * ends with hand-worked numbers, while mesh tests measure results through the triangle helpers,
 * which read positions by way of the index list. The tile tests share one rotated pair of quads
 * and a function giving the texture coordinate expected at a point, so a cut corner can be checked
 * wherever it falls.
 */
#include "engine/draw/mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "engine/draw/image_fill.h"
#include "engine/draw/sprite_mesh.h"

namespace tuvari::test {
namespace {

// Calls visit(a, b, c) with the corners of each triangle.
template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit) {
  auto at = [&](size_t i) { return mesh.vertices[static_cast<size_t>(mesh.indices[i])].position; };
  // Adding 2 to the index, rather than taking 2 from the size, keeps the unsigned arithmetic from
  // wrapping round when the mesh is empty.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) visit(at(i), at(i + 1), at(i + 2));
}

// Twice the signed area of triangle a, b, q: positive when q lies left of the direction a to b
// with y up, zero on the line. For (0, 0), (1, 0), (0, 1) it gives 1.
float Cross(Vector2 a, Vector2 b, Vector2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); }

// Taking each triangle's absolute area makes winding irrelevant, but overlapping triangles count
// twice. A unit square of two triangles gives 0.5 + 0.5 = 1.
float Area(const Mesh& mesh) {
  float area = 0;
  ForEachTriangle(mesh, [&](Vector2 a, Vector2 b, Vector2 c) { area += std::fabs(Cross(a, b, c)) / 2; });
  return area;
}

// Whether a point lies in one of the mesh's triangles.
bool Covers(const Mesh& mesh, Vector2 p) {
  bool inside = false;
  ForEachTriangle(mesh, [&](Vector2 a, Vector2 b, Vector2 c) {
    const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    // A point is inside when it lies on the same side of all three edges. Both signs are accepted
    // so either winding works, and zero counts, so points on an edge are covered.
    inside |= (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
  });
  return inside;
}

TEST(AxisSegmentsTest, SlicedKeepsBordersAndShrinksThemWhenTooLarge) {
  // Borders of 2 and 3 on a length of 10 leave a middle from 2 to 10 - 3 = 7. Its texture runs
  // from 0.2 to 1 - 0.3 = 0.7.
  AxisSegments s = SlicedAxis(0, 10, 2, 3, 0.2f, 0.3f);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_FLOAT_EQ(s[0].to, 2);
  EXPECT_FLOAT_EQ(s[0].texTo, 0.2f);
  EXPECT_FLOAT_EQ(s[1].from, 2);
  EXPECT_FLOAT_EQ(s[1].to, 7);
  EXPECT_FLOAT_EQ(s[1].texFrom, 0.2f);
  EXPECT_FLOAT_EQ(s[1].texTo, 0.7f);
  EXPECT_FLOAT_EQ(s[2].from, 7);
  // The borders need 5 units and only 2.5 exist, so both shrink by half: 2 becomes 1, 3 becomes
  // 1.5, and they meet at 1.
  s = SlicedAxis(0, 2.5f, 2, 3, 0.2f, 0.3f);
  ASSERT_EQ(s.size(), 2u);  // no room for a middle
  EXPECT_FLOAT_EQ(s[0].to, 1);
  EXPECT_FLOAT_EQ(s[1].from, 1);
  EXPECT_FLOAT_EQ(s[1].to, 2.5f);
}

TEST(AxisSegmentsTest, TiledRepeatsTheMiddleAndCutsTheLastRepeat) {
  // With no borders and a repeat length of 1, the pieces are 0 to 1, 1 to 2 and 2 to 2.5. The last
  // has half a repeat's room, so its texture stops at 0.5 instead of being squeezed.
  const AxisSegments s = TiledAxis(0, 2.5f, 0, 0, 0, 0, 1);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_FLOAT_EQ(s[1].from, 1);
  EXPECT_FLOAT_EQ(s[1].texTo, 1);
  EXPECT_FLOAT_EQ(s[2].to, 2.5f);
  EXPECT_FLOAT_EQ(s[2].texTo, 0.5f);
}

TEST(AxisSegmentsTest, WrapSplitsWhereTheTextureEdgeIsCrossed) {
  // The shift makes the texture run from 0.25 to 1.25 over 4 units. It reaches 1 after three
  // quarters of the way, at position 3, and starts again from 0.
  const AxisSegments s = WrapAxis(SimpleAxis(0, 4), 0.25f);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_FLOAT_EQ(s[0].to, 3);
  EXPECT_FLOAT_EQ(s[0].texFrom, 0.25f);
  EXPECT_FLOAT_EQ(s[0].texTo, 1);
  EXPECT_FLOAT_EQ(s[1].texFrom, 0);
  EXPECT_FLOAT_EQ(s[1].texTo, 0.25f);
  AxisSegments flipped = SimpleAxis(0, 4);
  FlipAxis(flipped);
  const AxisSegments w = WrapAxis(flipped, 0.25f);  // 1.25 -> 0.25 runs down through the edge
  ASSERT_EQ(w.size(), 2u);
  EXPECT_FLOAT_EQ(w[0].texFrom, 0.25f);
  // Running downward, the first piece ends at 0 and the next begins at 1. Both name the same
  // texture edge, and each piece must keep its own end of it.
  EXPECT_FLOAT_EQ(w[0].texTo, 0);
  EXPECT_FLOAT_EQ(w[1].texFrom, 1);
  EXPECT_FLOAT_EQ(w[1].texTo, 0.25f);
}

TEST(SpriteMeshTest, BordersOfASlicedSpriteStayAtTheirPixelSize) {
  Sprite button;
  button.rect = {0, 0, 300, 120};
  for (float& b : button.border) b = 36;
  SpriteMeshOptions options;
  options.layout = SpriteLayout::Sliced;
  options.unitsPerPixel = 0.01f;
  const Mesh mesh = BuildSpriteMesh(button, {0, 0, 6, 2}, options);
  // Three segments each way make nine quads, and each quad has its own four vertices rather than
  // sharing them with its neighbours.
  ASSERT_EQ(mesh.vertices.size(), 9u * 4u);
  // The first quad is the bottom-left corner: 0.36 units, texture 36/300 across and 36/120 up.
  EXPECT_NEAR(mesh.vertices[2].position.x, 0.36f, 1e-5f);
  EXPECT_NEAR(mesh.vertices[2].position.y, 0.36f, 1e-5f);
  // Position y goes up while texture v goes down, hence 1 - 36/120 = 0.7 for the top of the bottom
  // border.
  EXPECT_NEAR(mesh.vertices[2].uv.x, 0.12f, 1e-5f);
  EXPECT_NEAR(mesh.vertices[2].uv.y, 1 - 0.3f, 1e-5f);
  EXPECT_NEAR(Area(mesh), 12, 1e-4f);
}

struct FillCase {
  const char* name;
  Image::FillMethod method;
  // The meaning depends on the method: in the cases below 0 is left for horizontal, bottom for
  // vertical, radial 180 and radial 360, and bottom left for radial 90, while 2 is the top for
  // radial 360.
  int origin;
  bool clockwise;
  float amount;
  float area;       // share of the unit square
  Vector2 inside;   // a point that shows
  Vector2 outside;  // a point that does not
};

TEST(ImageFillTest, EachFillShowsItsShareFromItsOrigin) {
  // The radial amounts are ones where symmetry makes the share of the angle equal the share of the
  // area. Three quarters clockwise from the bottom passes left, top and right, so only the bottom
  // right quarter stays empty.
  const FillCase cases[] = {
      {"horizontal from left", Image::FillMethod::Horizontal, 0, true, 0.3f, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
      {"horizontal from right", Image::FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
      {"vertical from bottom", Image::FillMethod::Vertical, 0, true, 0.5f, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
      {"vertical from top", Image::FillMethod::Vertical, 1, true, 0.25f, 0.25f, {0.5f, 0.9f}, {0.5f, 0.5f}},
      {"radial 360 from top, clockwise", Image::FillMethod::Radial360, 2, true, 0.25f, 0.25f, {0.75f, 0.75f}, {0.25f, 0.75f}},
      {"radial 360 from top, counter", Image::FillMethod::Radial360, 2, false, 0.25f, 0.25f, {0.25f, 0.75f}, {0.75f, 0.75f}},
      {"radial 360 three quarters", Image::FillMethod::Radial360, 0, true, 0.75f, 0.75f, {0.25f, 0.25f}, {0.9f, 0.1f}},
      {"radial 90 from bottom left, clockwise", Image::FillMethod::Radial90, 0, true, 0.5f, 0.5f, {0.1f, 0.9f}, {0.9f, 0.1f}},
      {"radial 90 from bottom left, counter", Image::FillMethod::Radial90, 0, false, 0.5f, 0.5f, {0.9f, 0.1f}, {0.1f, 0.9f}},
      {"radial 180 from bottom, clockwise", Image::FillMethod::Radial180, 0, true, 0.5f, 0.5f, {0.1f, 0.5f}, {0.9f, 0.5f}},
  };
  // The square has area 1, so a filled mesh's area is directly the share that shows.
  const Mesh square = BuildGrid(SimpleAxis(0, 1), SimpleAxis(0, 1));
  for (const FillCase& c : cases) {
    const Mesh filled = ApplyFill(square, {0, 0, 1, 1}, c.method, c.origin, c.clockwise, c.amount);
    EXPECT_NEAR(Area(filled), c.area, 1e-4f) << c.name;
    EXPECT_TRUE(Covers(filled, c.inside)) << c.name;
    EXPECT_FALSE(Covers(filled, c.outside)) << c.name;
  }
  // The two ends of the range are checked apart: nothing at all for 0, the whole square for 1.
  EXPECT_TRUE(ApplyFill(square, {0, 0, 1, 1}, Image::FillMethod::Radial360, 0, true, 0).Empty());
  EXPECT_NEAR(Area(ApplyFill(square, {0, 0, 1, 1}, Image::FillMethod::Radial360, 0, true, 1)), 1, 1e-5f);
}

TEST(ImageFillTest, CutEdgesCarryInterpolatedTextureCoordinates) {
  // A side of 2 makes position and texture coordinate differ. The cut at x = 1 must carry u = 0.5;
  // a picture squeezed into the filled half would have 1 there.
  const Mesh square = BuildGrid(SimpleAxis(0, 2), SimpleAxis(0, 2));
  const Mesh half = ApplyFill(square, {0, 0, 2, 2}, Image::FillMethod::Horizontal, 0, true, 0.5f);
  for (const MeshVertex& v : half.vertices) {
    EXPECT_LE(v.position.x, 1 + 1e-5f);
    EXPECT_NEAR(v.uv.x, v.position.x / 2, 1e-5f);
  }
}

// Two quads side by side sharing an edge, as a sliced image lays them out,
// turned by 35 degrees about the origin: the texture runs on across the edge.
Mesh TurnedPair() {
  Mesh pair = BuildGrid({{0, 100, 0, 0.25f}, {100, 400, 0.25f, 1}}, SimpleAxis(0, 300));
  const float c = std::cos(0.61086524f), s = std::sin(0.61086524f);
  // Both new coordinates are worked out from the old position before the assignment replaces it.
  for (MeshVertex& v : pair.vertices) v.position = {c * v.position.x - s * v.position.y, s * v.position.x + c * v.position.y};
  return pair;
}

// The texture coordinate the turned pair shows at a point.
Vector2 PairTexture(Vector2 p) {
  const float c = std::cos(0.61086524f), s = std::sin(0.61086524f);
  // Turns the point back by the same angle, so the unturned layout can be used to look up its
  // texture.
  const Vector2 local{c * p.x + s * p.y, -s * p.x + c * p.y};
  const float u = local.x < 100 ? local.x / 400 : 0.25f + (local.x - 100) * 0.75f / 300;
  return {u, 1 - local.y / 300};
}

TEST(CutIntoTilesTest, PiecesFitATileCoverWhatLiesInsideTheAreaAndKeepTheTexture) {
  const Mesh pair = TurnedPair();
  // Spans x from -120 to 280 and y from 20 to 320, so it cuts off parts of the turned pair and the
  // clipping is tested along with the tiling.
  const Rect area{-120, 20, 400, 300};
  const Mesh tiles = CutIntoTiles(pair, 40, area);
  ForEachTriangle(tiles, [](Vector2 a, Vector2 b, Vector2 c) {
    EXPECT_LE(std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x}), 40 + 1e-3f);
    EXPECT_LE(std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y}), 40 + 1e-3f);
  });
  // Builds the expected shape independently with four half-plane cuts, each given a point on the
  // border and a normal pointing to the side that is kept. Equal areas then show lost or doubled
  // pieces.
  Mesh inside = ClipToHalfPlane(pair, {area.xMin(), 0}, {1, 0});
  inside = ClipToHalfPlane(inside, {area.xMax(), 0}, {-1, 0});
  inside = ClipToHalfPlane(inside, {0, area.yMin()}, {0, 1});
  inside = ClipToHalfPlane(inside, {0, area.yMax()}, {0, -1});
  EXPECT_NEAR(Area(tiles), Area(inside), 1);
  for (const MeshVertex& v : tiles.vertices) {
    const Vector2 want = PairTexture(v.position);
    EXPECT_NEAR(v.uv.x, want.x, 1e-4f);
    EXPECT_NEAR(v.uv.y, want.y, 1e-4f);
  }
}

// Pieces either side of the edge the two quads share, each cut from its own
// quad, hold the very same points on it: rounded apart, SDL would leave a
// gap or blend a line twice between them.
TEST(CutIntoTilesTest, PiecesEitherSideOfASharedEdgeHoldTheSamePointsOnIt) {
  // This area holds the whole turned pair, so the only cuts are those between tiles. The shared
  // edge is 300 long and crosses many tile lines at a spacing of 23.
  const Mesh tiles = CutIntoTiles(TurnedPair(), 23, {-400, -100, 800, 800});
  const float c = std::cos(0.61086524f), s = std::sin(0.61086524f);
  auto across = [&](Vector2 p) { return c * p.x + s * p.y - 100; };  // 0 on the shared edge
  using Point = std::tuple<float, float, float, float>;
  std::set<Point> sides[2];
  for (size_t i = 0; i + 2 < tiles.indices.size(); i += 3) {
    const MeshVertex* corners[3];
    for (size_t k = 0; k < 3; ++k) corners[k] = &tiles.vertices[static_cast<size_t>(tiles.indices[i + k])];
    // Corners on the edge belong to both sides, so the triangle's middle decides which quad it
    // came from.
    const float middle = across((corners[0]->position + corners[1]->position + corners[2]->position) / 3);
    for (const MeshVertex* v : corners)
      if (std::fabs(across(v->position)) < 1e-3f) sides[middle > 0].insert({v->position.x, v->position.y, v->uv.x, v->uv.y});
  }
  EXPECT_GT(sides[0].size(), 10u) << "the shared edge is cut many times";
  // The sets compare floats exactly. The 1e-3 above only selects points near the edge and does not
  // excuse a difference between the sides.
  EXPECT_EQ(sides[0], sides[1]);
}

}  // namespace
}  // namespace tuvari::test
