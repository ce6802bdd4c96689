#include "engine/draw/affine2.h"

#include <gtest/gtest.h>

#include <string>

namespace tuvari::test {
namespace {

// A full-screen interface element's map (the canvas scaled about the screen's
// centre) followed by the flip to output pixels sends the element's corners
// onto the output's corners. Composed from far-off points, the far edge fell
// a few thousandths of a pixel short, and SDL's software renderer then left
// the last column and row undrawn.
TEST(Affine2Test, ComposingKeepsAFullScreenRectanglesCornersOnTheOutputsCorners) {
  struct Case {
    float width, height, scale;
  };
  for (const Case& c : {Case{540, 960, 0.5f}, Case{720, 1600, 720 / 1080.0f}, Case{1080, 2400, 1},
                        Case{1170, 2532, 1170 / 1080.0f}, Case{768, 1024, 1024 / 1920.0f}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.width)) + "x" + std::to_string(static_cast<int>(c.height)));
    const Affine2 element{{c.width / 2, c.height / 2}, {c.scale, 0}, {0, c.scale}};
    const Affine2 flip{{0, c.height}, {1, 0}, {0, -1}};
    const Affine2 toOutput = element.Then(flip);
    const float halfWidth = c.width / c.scale / 2, halfHeight = c.height / c.scale / 2;
    const Vector2 topLeft = toOutput.Apply({-halfWidth, halfHeight});
    const Vector2 bottomRight = toOutput.Apply({halfWidth, -halfHeight});
    EXPECT_NEAR(topLeft.x, 0, 1e-4f);
    EXPECT_NEAR(topLeft.y, 0, 1e-4f);
    EXPECT_NEAR(bottomRight.x, c.width, 1e-4f);
    EXPECT_NEAR(bottomRight.y, c.height, 1e-4f);
  }
}

// Composition is the one map: each point goes where the two maps in turn send it.
TEST(Affine2Test, ThenSendsEachPointWhereTheTwoMapsInTurnSendIt) {
  const Affine2 turn{{3, -2}, {0.6f, 0.8f}, {-0.8f, 0.6f}};
  const Affine2 stretch{{10, 20}, {2, 0}, {0.5f, -3}};
  for (const Vector2 p : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{-7.5f, 4.25f}}) {
    const Vector2 composed = turn.Then(stretch).Apply(p);
    const Vector2 inTurn = stretch.Apply(turn.Apply(p));
    EXPECT_NEAR(composed.x, inTurn.x, 1e-4f);
    EXPECT_NEAR(composed.y, inTurn.y, 1e-4f);
  }
}

}  // namespace
}  // namespace tuvari::test
