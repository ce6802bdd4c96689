/*
 * Tests components that fit a camera, edges or sprites to the screen, and a few that hold or swing
 * a position. The fixture supplies a main camera and replaces the screen-edge hooks with fixed
 * values, so expected results follow from simple arithmetic. Tests set a screen size, add a
 * component, step the engine and read the camera size or positions; the sprite tests extend the
 * fixture with a column of pieces.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/camera_aspect_controller.h"
#include "foundation/camera_aspect_ratio.h"
#include "foundation/environment_snapping.h"
#include "foundation/fixed_position_ui.h"
#include "foundation/move_vertical.h"
#include "foundation/screen_details.h"
#include "foundation/sprite_vertical_layout_group.h"
#include "foundation/test_camera_scaling.h"

namespace tuvari::test {
namespace {

// A main camera at (0, 4, -10) and hooks standing in for the player layer's edges.
class ScreenFittingTest : public ::testing::Test {
 protected:
  // Static because the refresh hook captures nothing and so cannot reach a fixture object. It
  // outlives each test, hence the reset in the constructor.
  static inline int refreshes = 0;
  Engine engine;
  // Members are initialized in declaration order: the engine has to stand above this line, and the
  // camera object above the camera.
  GameObject* cameraObject = engine.CreateObject("Main Camera");
  Camera* camera = cameraObject->AddComponent<Camera>();

  ScreenFittingTest() {
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->GetTransform().SetPosition({0, 4, -10});
    refreshes = 0;
    ScreenDetails::refresh = [] { ++refreshes; };
    ScreenDetails::worldXLeft = [] { return -3.0f; };
    ScreenDetails::worldXRight = [] { return 3.0f; };
  }
  // The hooks belong to ScreenDetails itself and would outlast this fixture, so they are cleared
  // for whatever test runs next.
  ~ScreenFittingTest() override {
    ScreenDetails::refresh = nullptr;
    ScreenDetails::worldXLeft = nullptr;
    ScreenDetails::worldXRight = nullptr;
  }
};

TEST_F(ScreenFittingTest, AspectControllerInterpolatesUpToTheTargetAspect) {
  engine.SetScreenSize(450, 1000);
  auto* controller = cameraObject->AddComponent<CameraAspectController>();
  engine.Step();
  // 450 / 1000 = 0.45, which is 0.8 of the target aspect 9 / 16 = 0.5625. Between size 5 at aspect
  // 0 and size 30 at the target, that gives 5 + 0.8 * 25 = 25.
  EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 25);
  engine.SetScreenSize(800, 1000);  // wider than 9:16: clamped to maxSize
  engine.Step();
  EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 30);
  EXPECT_FLOAT_EQ(controller->SizeFor(0), 5);
}

TEST_F(ScreenFittingTest, AspectRatioFitsTheWidthRefreshesEdgesAndLogs) {
  engine.SetScreenSize(500, 1000);
  auto* ratio = engine.CreateObject("Fit")->AddComponent<CameraAspectRatio>();
  Log::ClearHistory();
  engine.Step();
  // The visible half width stays 2.5: size 5 at aspect 0.5 here, and 2.5 / 0.4 = 6.25 on the
  // narrower screen below.
  EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 5);
  EXPECT_FLOAT_EQ(ratio->_AspectTarget, 5);
  EXPECT_EQ(refreshes, 1);
  ASSERT_FALSE(Log::History().empty());
  EXPECT_EQ(Log::History().back().message, "Aspect Target: 5");
  engine.SetScreenSize(400, 1000);
  engine.Step();
  EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 6.25f);
  // The new screen size causes one more refresh, so the edges follow the changed camera.
  EXPECT_EQ(refreshes, 2);
}

TEST_F(ScreenFittingTest, NarrowScreensGrowTheTestScalingCamera) {
  engine.SetScreenSize(450, 1000);
  engine.CreateObject("Scaling")->AddComponent<TestCameraScaling>();
  engine.Step();
  // The aspect is 0.45 / 0.5625 = 0.8 of 9:16, so the size grows from 5 to 5 / 0.8 = 6.25.
  EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 5 / 0.8f);
  engine.SetScreenSize(1000, 1000);
  engine.CreateObject("Scaling2")->AddComponent<TestCameraScaling>();
  engine.Step();
  // A square screen is wider than 9:16, so the second component leaves the camera at the 6.25 it
  // finds.
  EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 5 / 0.8f);
}

TEST_F(ScreenFittingTest, SnappingTakesTheEdgeAndTheCamerasHeight) {
  struct Case {
    Direction dir;
    Vector3 expected;
  };
  // Left and Right take x from the hooks and both y and z from the camera, so even z becomes -10.
  // Top and Bottom leave the object at its starting (1, 1, 1).
  const Case cases[] = {
      {Direction::Right, {3, 4, -10}},
      {Direction::Left, {-3, 4, -10}},
      {Direction::Top, {1, 1, 1}},
      {Direction::Bottom, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    GameObject* o = nullptr;
    engine.Build([&] {
      o = engine.CreateObject("Edge");
      o->GetTransform().SetPosition({1, 1, 1});
      // The direction has to be set inside Build, because the object has already snapped when
      // Build returns.
      o->AddComponent<EnvironmentSnapping>()->_Dir = c.dir;
    });
    EXPECT_EQ(o->GetTransform().GetPosition(), c.expected) << static_cast<int>(c.dir);
  }
}

TEST_F(ScreenFittingTest, FixedPositionHoldsItsCreationPlace) {
  GameObject* parent = engine.CreateObject("Parent");
  GameObject* badge = engine.CreateObject("Badge", parent);
  badge->GetTransform().SetPosition({2, 3, 0});
  // Added after the badge is placed, since this is the position it keeps. Without it, moving the
  // parent by 10 would carry the badge to (12, 3, 0).
  badge->AddComponent<FixedPositionUI>();
  parent->GetTransform().SetPosition({10, 0, 0});
  engine.Step();
  EXPECT_EQ(badge->GetTransform().GetPosition(), Vector3(2, 3, 0));
}

TEST_F(ScreenFittingTest, MoveVerticalSwingsToMinusItsHeightAndBack) {
  GameObject* cloud = engine.CreateObject("Cloud");
  cloud->GetTransform().SetLocalPosition({0, 2, 0});
  cloud->AddComponent<MoveVertical>();
  // One leg from 2 to -2 takes 3 s. The extra 0.05 s steps just past the turn, where the eased
  // motion is slow enough to stay within 0.01.
  engine.StepSeconds(3.05);
  EXPECT_NEAR(cloud->GetTransform().GetLocalPosition().y, -2, 0.01f);
  engine.StepSeconds(3);
  EXPECT_NEAR(cloud->GetTransform().GetLocalPosition().y, 2, 0.01f);
  engine.StepSeconds(1.45);  // 1.5 s into the third leg
  EXPECT_NEAR(cloud->GetTransform().GetLocalPosition().y, 0, 0.02f);  // eased: halfway at half time
}

class SpriteStackTest : public ScreenFittingTest {
 protected:
  GameObject* column = nullptr;
  // Builds a column with one sliced piece per height and returns those pieces in order. The extra
  // Plain renderer is not sliced and has to be left out of the layout: the expected sums contain
  // no share for it. The step at the end lets the layout run before sizes are read.
  std::vector<SpriteRenderer*> Stack(std::vector<float> heights, float spacing) {
    std::vector<SpriteRenderer*> out;
    engine.Build([&] {
      column = engine.CreateObject("Column");
      for (float h : heights) {
        auto* r = engine.CreateObject("Piece", column)->AddComponent<SpriteRenderer>(std::make_shared<Sprite>());
        r->SetDrawMode(SpriteDrawMode::Sliced);
        r->SetSize({1, h});
        out.push_back(r);
      }
      engine.CreateObject("Plain", column)->AddComponent<SpriteRenderer>(std::make_shared<Sprite>());
      column->AddComponent<SpriteVerticalLayoutGroup>()->spacing = spacing;
    });
    engine.Step();
    return out;
  }
};

TEST_F(SpriteStackTest, ShortContentIsStretchedToTheCameraHeight) {
  // Camera height 10, spacing 1: 8 available, content 2 + 1 + 1 = 4, factor 2.
  auto pieces = Stack({2, 1}, 1);
  EXPECT_FLOAT_EQ(pieces[0]->GetSize().y, 4);
  EXPECT_FLOAT_EQ(pieces[1]->GetSize().y, 2);
  // The first piece sits at 0 and the next at 0 - 2 - 1 = -3, that is, minus its original height
  // and the spacing.
  EXPECT_FLOAT_EQ(pieces[0]->GetTransform().GetLocalPosition().y, 0);
  EXPECT_FLOAT_EQ(pieces[1]->GetTransform().GetLocalPosition().y, -3);  // below the unstretched height
}

TEST_F(SpriteStackTest, TallContentKeepsItsHeightsFromTheTop) {
  // 6 + 5 = 11 exceeds the camera height of 10, so nothing is scaled down. The first piece starts
  // at half the camera height, 5, and the second at 5 - 6 = -1.
  auto pieces = Stack({6, 5}, 0);
  EXPECT_FLOAT_EQ(pieces[0]->GetSize().y, 6);
  EXPECT_FLOAT_EQ(pieces[0]->GetTransform().GetLocalPosition().y, 5);
  EXPECT_FLOAT_EQ(pieces[1]->GetTransform().GetLocalPosition().y, -1);
}

}  // namespace
}  // namespace tuvari::test
