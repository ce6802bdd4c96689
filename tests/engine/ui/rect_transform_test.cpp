/*
 * Checks the arithmetic that turns anchors, pivot, anchored position and size delta into
 * rectangles, and the canvas scale that turns canvas units into screen pixels. Most tests place
 * elements on a 1000 x 500 canvas at scale 1, where both units agree, and compare against
 * rectangles worked out by hand with y pointing up. Later tests move, reparent or scale elements
 * through the plain transform and expect the rectangle side to agree with it. The scaler tests
 * check the scale formula alone first, then its effect on a whole canvas.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace tuvari::test {
namespace {

// Compares field by field with a small tolerance, since the rectangles come from float arithmetic.
// The checks are non-fatal, so one failure still reports the other fields.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class RectTransformTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;

  void SetUp() override {
    engine.SetScreenSize(1000, 500);
    canvasObject = engine.CreateObject("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
  }
  // Without a parent the element goes directly on the canvas. Tests that set no anchors, pivot or
  // size rely on the defaults: centred, 100 x 100.
  RectTransform& Element(GameObject* parent = nullptr) {
    return *CreateUiObject(engine, "Element", parent ? parent : canvasObject).GetComponent<RectTransform>();
  }
};

// The size delta is added to the span between the anchors, so it is the plain size when the
// anchors coincide and a negative margin total when they stretch.
struct RectCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;  // screen pixels on a 1000 x 500 canvas
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheScreenRectangle) {
  // For "stretched with margins" the anchors span 1000 x 500, so the size is 1000 - 20 by 500 - 40
  // = 980 x 460; centred on (500, 250), it starts at (10, 20).
  const RectCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 225, 100, 50}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 980, 460}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {100, 50}, {895, 445, 100, 50}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-100, 80}, {50, 30, 900, 80}},
      {"top-left pivot at centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {200, 100}, {500, 150, 200, 100}},
      {"half-width column", {0.5f, 0}, {1, 1}, {0, 0}, {5, 0}, {0, 0}, {505, 0, 500, 500}},
  };
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& r = Element();
    r.SetAnchors(c.anchorMin, c.anchorMax);
    r.SetPivot(c.pivot);
    r.SetSizeDelta(c.sizeDelta);
    r.SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(r.GetWorldRect(), c.expected);
    ExpectRect(r.GetCanvasRect(), c.expected);  // scale 1: canvas units are pixels
  }
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchors) {
  RectTransform& r = Element();
  r.SetAnchors({0, 0}, {1, 1});
  r.SetOffsetMin({10, 20});
  r.SetOffsetMax({-30, -40});
  // The offsets are measured from the anchored corners: left 10, bottom 20, right 1000 - 30 = 970
  // and top 500 - 40 = 460, which gives 960 x 440.
  ExpectRect(r.GetWorldRect(), {10, 20, 960, 440});
  EXPECT_EQ(r.GetOffsetMin(), Vector2(10, 20));
  EXPECT_EQ(r.GetOffsetMax(), Vector2(-30, -40));

  r.SetSizeWithCurrentAnchors(Axis::Horizontal, 500);
  EXPECT_EQ(r.GetAnchorMin(), Vector2(0, 0));
  EXPECT_EQ(r.GetAnchorMax(), Vector2(1, 1));
  EXPECT_FLOAT_EQ(r.GetSize().x, 500);
  // The anchors still span the full 1000, so a width of 500 needs a delta of 500 - 1000 = -500.
  EXPECT_FLOAT_EQ(r.GetSizeDelta().x, -500);
  // The pivot stays where it was: the centre of the old rectangle (x 490).
  ExpectRect(r.GetWorldRect(), {240, 20, 500, 440});

  // The inset counts down from the parent's top: the upper edge lands at 500 - 15 = 485 and the
  // lower at 485 - 60 = 425. The horizontal placement must not change.
  r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 60);
  ExpectRect(r.GetWorldRect(), {240, 425, 500, 60});
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangle) {
  RectTransform& panel = Element();
  panel.SetSizeDelta({400, 200});
  RectTransform& child = Element(&panel.GetGameObject());
  child.SetAnchors({1, 0}, {1, 0});
  child.SetPivot({1, 0});
  child.SetSizeDelta({50, 50});
  // The panel covers x 300 to 700 and y 150 to 350, so its lower-right corner is (700, 150), and
  // the child's pivot sits exactly there.
  ExpectRect(child.GetWorldRect(), {650, 150, 50, 50});

  // Growing the parent keeps the child pinned to its corner.
  panel.SetSizeDelta({600, 300});
  ExpectRect(child.GetWorldRect(), {750, 100, 50, 50});
  // Moving the parent carries the child.
  panel.SetAnchoredPosition({-100, 0});
  ExpectRect(child.GetWorldRect(), {650, 100, 50, 50});
}

TEST_F(RectTransformTest, TransformMovesAndReparentingKeepOnePlacement) {
  RectTransform& r = Element();
  r.SetAnchoredPosition({20, 10});
  Transform& t = r.GetTransform();
  EXPECT_EQ(t.GetPosition(), Vector3(520, 260, 0));

  // Writing the local position must feed back into the anchored position: (20 + 5, 10 - 5) = (25,
  // 5).
  t.SetLocalPosition(t.GetLocalPosition() + Vector3(5, -5, 0));
  EXPECT_EQ(r.GetAnchoredPosition(), Vector2(25, 5));

  RectTransform& corner = Element();
  corner.SetAnchors({0, 0}, {0, 0});
  corner.SetPivot({0, 0});
  corner.SetSizeDelta({200, 100});
  t.SetParent(&corner.GetTransform(), true);
  // Same screen place; the anchored position is now measured in the new parent.
  EXPECT_EQ(t.GetPosition(), Vector3(525, 255, 0));
  // The anchors stay centred, so the new origin is the middle of the 200 x 100 corner element, at
  // (100, 50).
  EXPECT_EQ(r.GetAnchoredPosition(), Vector2(525 - 100, 255 - 50));
  ExpectRect(r.GetWorldRect(), {475, 205, 100, 100});
}

TEST_F(RectTransformTest, ElementsArePlacedWhenTheyWakeWithoutBeingTouched) {
  GameObject* child = nullptr;
  // No rectangle is read between building and the final check, so the child's position must
  // already have been worked out by then. The panel covers (0, 0) to (200, 100), which puts its
  // centre at (100, 50).
  engine.Build([&] {
    RectTransform& panel = Element();
    panel.SetAnchors({0, 0}, {0, 0});
    panel.SetPivot({0, 0});
    panel.SetSizeDelta({200, 100});
    child = engine.CreateObject("Child", &panel.GetGameObject());
    child->AddComponent<RectTransform>();  // centred in its parent by default
  });
  // Read through the Transform only, as world-space helpers do.
  EXPECT_EQ(child->GetTransform().GetPosition(), Vector3(100, 50, 0));
}

TEST_F(RectTransformTest, ScreenPointsMapIntoLocalUnits) {
  RectTransform& r = Element();
  r.SetSizeDelta({100, 100});
  r.GetTransform().SetLocalScale({2, 2, 1});
  // At scale 2 the element covers x 400 to 600 and y 150 to 350 on screen. The point lies 100
  // pixels right of the pivot, which is 50 local units.
  EXPECT_EQ(r.ScreenToLocalPoint({600, 250}), Vector2(50, 0));
  EXPECT_TRUE(r.ContainsScreenPoint({599, 349}));
  EXPECT_FALSE(r.ContainsScreenPoint({601, 250}));
}

struct ScalerCase {
  const char* name;
  Vector2 screen, reference;
  float match, expected;
};

// Match 0 takes the width ratio and 1 the height ratio. In between the blend is geometric: ratios
// of 1 and 0.5 at match 0.5 give sqrt(0.5), about 0.707, not the average 0.75.
TEST(CanvasScalerTest, MatchBlendsWidthAndHeightRatios) {
  const ScalerCase cases[] = {
      {"reference size", {1080, 1920}, {1080, 1920}, 0.5f, 1},
      {"half size, any match", {540, 960}, {1080, 1920}, 0.3f, 0.5f},
      {"wide screen by width", {1080, 960}, {1080, 1920}, 0, 1},
      {"wide screen by height", {1080, 960}, {1080, 1920}, 1, 0.5f},
      {"wide screen halfway", {1080, 960}, {1080, 1920}, 0.5f, std::sqrt(0.5f)},
      {"tall phone by width", {1080, 2400}, {1080, 1920}, 0, 1},
      {"tall phone by height", {1080, 2400}, {1080, 1920}, 1, 1.25f},
  };
  for (const ScalerCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(CanvasScaler::ScaleForScreen(c.screen, c.reference, c.match), c.expected, 1e-5f);
  }
}

TEST(CanvasScalerTest, CanvasIsLaidOutInReferenceUnitsAndShownInPixels) {
  Engine engine;
  engine.SetScreenSize(540, 960);
  GameObject* root = engine.CreateObject("Canvas");
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1080, 1920};
  auto* canvas = root->AddComponent<Canvas>();
  // The scale factor and canvas size are read only after this update. At scale 0.5 the 540 x 960
  // screen measures 1080 x 1920 canvas units.
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 0.5f);
  EXPECT_EQ(canvas->GetRectTransform().GetSize(), Vector2(1080, 1920));

  RectTransform& badge = *CreateUiObject(engine, "Badge", root).GetComponent<RectTransform>();
  badge.SetAnchors({1, 1}, {1, 1});
  badge.SetPivot({1, 1});
  badge.SetSizeDelta({200, 100});
  // In pixels the badge is halved to 100 x 50 and ends at (540, 960); in canvas units it keeps 200
  // x 100 and ends at (1080, 1920).
  ExpectRect(badge.GetWorldRect(), {440, 910, 100, 50});
  ExpectRect(badge.GetCanvasRect(), {880, 1820, 200, 100});

  // A new screen size takes effect at the next canvas update.
  engine.SetScreenSize(1080, 1920);
  engine.Step();
  Canvas::ForceUpdateCanvases();
  // At the reference size the scale is 1, so the pixel rectangle now equals the earlier canvas
  // rectangle, although the badge itself was not touched.
  ExpectRect(badge.GetWorldRect(), {880, 1820, 200, 100});
}

}  // namespace
}  // namespace tuvari::test
