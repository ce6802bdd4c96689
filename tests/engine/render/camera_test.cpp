/*
 * Tests how the orthographic camera converts between screen pixels, viewport fractions and world
 * units, and how the main camera is chosen. The fixture's numbers give round results: a half
 * height of 16 and a 540 x 960 screen make the half width 9, centred on (2, 3). Every test starts
 * from a fresh engine with that one tagged camera.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace tuvari::test {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    engine.SetScreenSize(540, 960);
    GameObject* o = engine.CreateObject("Main Camera");
    o->SetTag(Camera::kMainCameraTag);
    o->GetTransform().SetPosition({2, 3, -10});
    camera = o->AddComponent<Camera>();
    camera->SetOrthographicSize(16);
  }
  // Holds the camera's object, so the raw pointer below must not be used beyond the engine's life.
  Engine engine;
  Camera* camera = nullptr;
};

TEST_F(CameraTest, ViewportCornersAreTheVisibleWorldEdges) {
  // 540 x 960: aspect 0.5625, half width 9.
  EXPECT_FLOAT_EQ(camera->GetAspect(), 0.5625f);
  // The viewport z is a distance in front of the camera: -10 + 10 puts the point on the world
  // plane z = 0.
  ExpectNear(camera->ViewportToWorldPoint({0, 0, 10}), {2 - 9, 3 - 16, 0});
  ExpectNear(camera->ViewportToWorldPoint({1, 1, 10}), {2 + 9, 3 + 16, 0});
  ExpectNear(camera->ViewportToWorldPoint({0.5f, 0.5f, 0}), {2, 3, -10});
  const Rect view = camera->WorldRect();
  EXPECT_FLOAT_EQ(view.xMin(), -7);
  EXPECT_FLOAT_EQ(view.yMax(), 19);
}

TEST_F(CameraTest, ScreenViewportAndWorldConversionsRoundTrip) {
  struct Case {
    Rect viewportRect;
    Vector3 screen;
  };
  const Case cases[] = {
      {{0, 0, 1, 1}, {0, 0, 10}},         {{0, 0, 1, 1}, {540, 960, 10}},
      {{0, 0, 1, 1}, {123.5f, 700, 3}},   {{0.25f, 0.5f, 0.5f, 0.5f}, {135, 480, 10}},
      {{0.25f, 0.5f, 0.5f, 0.5f}, {400, 900, 1}},
  };
  // The rectangle is set before converting because both directions depend on it. (135, 480) is the
  // lower left corner of the quarter-offset one: 0.25 x 540 and 0.5 x 960. Pixel comparisons get a
  // wider tolerance, as floats near 960 are already about 0.00006 apart.
  for (const Case& c : cases) {
    camera->SetRect(c.viewportRect);
    const Vector3 world = camera->ScreenToWorldPoint(c.screen);
    ExpectNear(camera->WorldToScreenPoint(world), c.screen, 1e-3f);
    const Vector3 viewport = camera->ScreenToViewportPoint(c.screen);
    ExpectNear(camera->ViewportToScreenPoint(viewport), c.screen, 1e-3f);
    ExpectNear(camera->ViewportToWorldPoint(viewport), world);
  }
}

TEST_F(CameraTest, ASubRectangleKeepsItsOwnAspectAndMapsItsCorners) {
  camera->SetRect({0.5f, 0, 0.5f, 0.5f});  // 270 x 480 pixels, bottom right
  EXPECT_FLOAT_EQ(camera->GetAspect(), 0.5625f);
  ExpectNear(camera->ScreenToViewportPoint({270, 0, 0}), {0, 0, 0});
  ExpectNear(camera->ScreenToViewportPoint({540, 480, 0}), {1, 1, 0});
}

TEST_F(CameraTest, TheAspectFollowsTheScreenUnlessSet) {
  engine.SetScreenSize(1080, 1920);
  EXPECT_FLOAT_EQ(camera->GetAspect(), 0.5625f);
  engine.SetScreenSize(900, 1000);
  EXPECT_FLOAT_EQ(camera->GetAspect(), 0.9f);
  // An aspect set by hand holds until ResetAspect, which returns to 900 / 1000 = 0.9.
  camera->SetAspect(0.45f);
  EXPECT_FLOAT_EQ(camera->GetAspect(), 0.45f);
  EXPECT_FLOAT_EQ(camera->HalfWidth(), 16 * 0.45f);
  camera->ResetAspect();
  EXPECT_FLOAT_EQ(camera->GetAspect(), 0.9f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::Main(), camera);
  GameObject* other = engine.CreateObject("Other");
  auto* untagged = other->AddComponent<Camera>();
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);  // an untagged camera never becomes the main one
  // The tag is given after the component was added, so the lookup has to see the current tag and
  // not the one at creation.
  other->SetTag(Camera::kMainCameraTag);
  EXPECT_EQ(Camera::Main(), untagged);
  // Now the first camera is disabled and the second one's object inactive; either is enough to
  // rule a camera out.
  other->SetActive(false);
  EXPECT_EQ(Camera::Main(engine), nullptr);
}

}  // namespace
}  // namespace tuvari::test
