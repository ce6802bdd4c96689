/*
 * Checks that the main camera and the canvases fit screens of many shapes, both at launch and when
 * the window is resized during a session. CameraFault and CanvasFault return an empty string when
 * all is well and a description otherwise, so comparing them with "" puts the measured values into
 * the failure message. The tests set a screen size, let the session rest where it was resized, and
 * then ask both helpers, at home and in a round.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "foundation/main_camera_aspect.h"
#include "scenes/scene_layout.h"
#include "tests/scenes/layout_inspection.h"
#include "tests/scenes/layout_session.h"

namespace tuvari::test {
namespace {

using L = SceneLayout;

std::string Describe(Rect r) {
  return "x " + std::to_string(r.xMin()) + ".." + std::to_string(r.xMax()) + ", y " + std::to_string(r.yMin()) + ".." +
         std::to_string(r.yMax());
}

// The main camera shows the playfield (x -9..9 and the 32 units of height a
// 9:16 screen shows), and below the ground no deeper than its soil.
std::string CameraFault() {
  const Camera* camera = Camera::Main();
  if (!camera) return "no main camera";
  const Rect view = camera->WorldRect();
  // The height that must be visible is the camera's centre plus and minus its half height.
  const float bottom = L::kCameraY - L::kCameraHalfHeight, top = L::kCameraY + L::kCameraHalfHeight;
  constexpr float kSlack = 0.01f;
  // Each side is tested in one direction only: the view may show more than the playfield, never
  // less. With a left edge at -9, a view starting at -8.995 passes within the slack and one
  // starting at -8.9 is a cut.
  if (view.xMin() > -L::kPlayfieldWidth / 2 + kSlack || view.xMax() < L::kPlayfieldWidth / 2 - kSlack ||
      view.yMin() > bottom + kSlack || view.yMax() < top - kSlack)
    return "the playfield is cut: " + Describe(view);
  if (view.yMin() < L::kGroundTop - L::kGroundHeight - L::kSoilDepth) return "the view reaches under the soil: " + Describe(view);
  return "";
}

// The canvas holds the whole layout it was made for and fits one side of it exactly.
std::string CanvasFault(Engine& engine, const char* name, Vector2 reference) {
  GameObject* canvas = engine.Find(name);
  if (!canvas) return std::string("no canvas ") + name;
  const Vector2 size = canvas->GetComponent<RectTransform>()->GetRect().size();
  constexpr float kSlack = 0.5f;
  const bool holds = size.x >= reference.x - kSlack && size.y >= reference.y - kSlack;
  // For a 1080 x 1920 layout on a 720 x 1600 screen, matching the width gives 1080 x 2400, which
  // holds and fits. Matching the height gives 864 x 1920, which fits one side but cuts the width.
  // A size of 1200 x 2400 would hold the layout but fit neither side, drawing everything smaller
  // than needed.
  const bool fits = std::abs(size.x - reference.x) < kSlack || std::abs(size.y - reference.y) < kSlack;
  if (holds && fits) return "";
  return std::string(name) + " is " + std::to_string(size.x) + " x " + std::to_string(size.y);
}

constexpr Vector2 kInterface{1080, 1920};
constexpr Vector2 kRoundCanvas{L::kCanvasWidth, L::kCanvasHeight};

TEST(ScreenFittingSessionTest, EveryPhoneShapeSeesThePlayfieldAndTheWholeInterfaceInEveryGameScene) {
  for (const ScreenSize& size : LayoutSizes()) {
    SCOPED_TRACE(size.Name());
    // A new session for each size, so the fit is made at launch and not by a resize, which the
    // next test covers.
    LayoutSession s(size, TextFill::Typical);
    ASSERT_TRUE(s.Start());
    EXPECT_EQ(CameraFault(), "") << "Home";
    EXPECT_EQ(CanvasFault(s.engine, "Interface", kInterface), "");
    ASSERT_TRUE(s.PlayClassic());
    EXPECT_EQ(CameraFault(), "") << "Trophy";
    EXPECT_EQ(CanvasFault(s.engine, "Canvas", kRoundCanvas), "");
    // The quest is started from the home screen, so the classic round has to be left first.
    ASSERT_TRUE(s.Click("HomeButton") && s.ReachScene(BuildOrder::kHome));
    ASSERT_TRUE(s.PlayQuest());
    EXPECT_EQ(CameraFault(), "") << s.ActiveScene();
    EXPECT_EQ(CanvasFault(s.engine, "Canvas", kRoundCanvas), "");
  }
}

TEST(ScreenFittingSessionTest, AResizedWindowRefitsTheCameraAndTheCanvasesAndTheScreensStillFit) {
  LayoutSession s({540, 960}, TextFill::Typical);
  ASSERT_TRUE(s.Start());
  // Kept to compare identity: a resize must adjust this camera, not replace it. The comparison
  // holds only while the home scene stays loaded, so it is not repeated in the round.
  const Camera* home = Camera::Main();
  for (const ScreenSize& size : LayoutSizes()) {
    SCOPED_TRACE(size.Name());
    s.engine.SetScreenSize(size.width, size.height);
    s.Rest(0.1);
    EXPECT_EQ(Camera::Main(), home) << "the same camera, refitted";
    EXPECT_EQ(CameraFault(), "");
    EXPECT_EQ(CanvasFault(s.engine, "Interface", kInterface), "");
    EXPECT_EQ(InspectLayout(s.engine), std::vector<std::string>{}) << "the home screen";
  }
  ASSERT_TRUE(s.PlayClassic());
  s.engine.SetScreenSize(720, 1600);
  s.Rest(0.1);
  EXPECT_EQ(CameraFault(), "") << "Trophy";
  EXPECT_EQ(CanvasFault(s.engine, "Canvas", kRoundCanvas), "");
  // The interface canvas stays alive in the round's scene next to the round's own canvas, so both
  // have to follow the resize.
  EXPECT_EQ(CanvasFault(s.engine, "Interface", kInterface), "");
}

// A screen of every aspect class a screen can fall in (all but the never
// classified 18:37): each is fitted by its own record of the canvases'
// settings, so a wrong match for a class cuts the interface on its phones.
TEST(ScreenFittingSessionTest, EveryAspectClassSeesThePlayfieldAndHoldsTheWholeInterface) {
  struct Shape {
    const char* aspectClass;
    ScreenSize size;
  };
  // With a height of 2000 the width sets the ratio finely: 950 / 2000 = 0.475 and 923 / 2000 =
  // 0.4615, close neighbours that must still fall into different classes.
  const Shape shapes[] = {{"NineSixteen", {1080, 1920}},          {"ThreeFour", {768, 1024}},
                          {"ThreeFive", {600, 1000}},             {"FortyOneFiftyNine", {1390, 2000}},
                          {"NineEighteen", {1000, 2000}},         {"S9", {975, 2000}},
                          {"ZeroPointFourSevenFive", {950, 2000}}, {"Iphone12", {923, 2000}},
                          {"Zero", {900, 2000}},                  {"TwentyOneNine", {850, 2000}},
                          {"ZeroPointFour", {800, 2000}},         {"Foldable", {720, 2000}}};
  LayoutSession s({540, 960}, TextFill::Typical);
  auto everyShape = [&](bool round) {
    for (const Shape& shape : shapes) {
      SCOPED_TRACE(s.ActiveScene() + " at " + shape.size.Name());
      s.engine.SetScreenSize(shape.size.width, shape.size.height);
      s.Rest(0.1);
      // Checked before the fits, which would say nothing about the intended class if the shape
      // fell into another. A failure returns from the lambda only: the remaining shapes are
      // skipped, but the test itself goes on.
      ASSERT_EQ(NameOf(MainCameraAspect()), shape.aspectClass);
      EXPECT_EQ(CameraFault(), "");
      EXPECT_EQ(CanvasFault(s.engine, "Interface", kInterface), "");
      if (round) {
        EXPECT_EQ(CanvasFault(s.engine, "Canvas", kRoundCanvas), "");
      }
    }
  };
  ASSERT_TRUE(s.Start());
  everyShape(false);
  // The round starts on the last shape's 720 x 2000 screen, and the loop then resizes it through
  // the whole table again.
  ASSERT_TRUE(s.PlayClassic());
  everyShape(true);
}

}  // namespace
}  // namespace tuvari::test
