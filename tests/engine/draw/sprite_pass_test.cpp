/*
 * Draws sprites through the whole frame and checks single pixels to confirm pose, sorting, tint,
 * draw mode, texture offset and camera order. The fixture keeps one scene and the last image drawn
 * from it: a test changes a renderer, draws again, then probes by world point. Probes are placed
 * well inside a coloured half or an overlap, so a wrong result shows as a different colour and not
 * as a shifted edge.
 */
#include "engine/draw/sprite_pass.h"

#include <gtest/gtest.h>

#include "engine/render/sorting_group.h"
#include "engine/render/sorting_layers.h"
#include "tests/engine/draw/draw_test_scene.h"

namespace tuvari::test {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

class SpritePassTest : public ::testing::Test {
 protected:
  // Reads the last drawn image, so changes to the scene are not seen until Draw runs again.
  Color At(Vector2 world) {
    int x = 0, y = 0;
    DrawScene::PixelOf(world, x, y);
    return image.At(x, y);
  }
  void Draw() { image = scene.Draw(); }

  DrawScene scene;
  PixelImage image;
  SpriteRef redGreen = DrawScene::TwoColourSprite(kRed, kGreen);
  SpriteRef white = DrawScene::TwoColourSprite(kWhite, kWhite);
};

// Probes of a red|green square at the origin after a change to its renderer or transform.
struct PoseCase {
  const char* name;
  bool flipX;
  float rotationZ;  // degrees
  Vector3 scale;
  Vector2 probe;    // world point
  Color expected;
};

TEST_F(SpritePassTest, FlipRotationAndScaleMoveTheHalvesWhereExpected) {
  const PoseCase cases[] = {
      {"plain left", false, 0, {1, 1, 1}, {-0.25f, 0}, kRed},
      {"plain right", false, 0, {1, 1, 1}, {0.25f, 0}, kGreen},
      {"flipped left", true, 0, {1, 1, 1}, {-0.25f, 0}, kGreen},
      {"flipped right", true, 0, {1, 1, 1}, {0.25f, 0}, kRed},
      {"quarter turn: left half goes down", false, 90, {1, 1, 1}, {0, -0.25f}, kRed},
      {"quarter turn: right half goes up", false, 90, {1, 1, 1}, {0, 0.25f}, kGreen},
      {"mirrored by scale", false, 0, {-1, 1, 1}, {-0.25f, 0}, kGreen},
      {"doubled reaches further", false, 0, {2, 2, 1}, {0.8f, 0.8f}, kGreen},
      {"undoubled does not", false, 0, {1, 1, 1}, {0.8f, 0.8f}, DrawScene::kSky},
  };
  for (const PoseCase& c : cases) {
    // Each case gets its own scene, or sprites from earlier cases would lie under or over the
    // probe.
    DrawScene fresh;
    SpriteRenderer* r = fresh.Add(redGreen, {0, 0, 0});
    r->SetFlipX(c.flipX);
    // A positive turn is counter-clockwise and sends (x, y) to (-y, x) at 90 degrees, so the left
    // probe (-0.25, 0) ends at (0, -0.25).
    r->GetTransform().SetLocalEulerAngles({0, 0, c.rotationZ});
    // Scaled by 2 the square reaches 1 unit from its middle and covers (0.8, 0.8); unscaled it
    // reaches 0.5 and leaves sky there.
    r->GetTransform().SetLocalScale(c.scale);
    const PixelImage drawn = fresh.Draw();
    int x = 0, y = 0;
    DrawScene::PixelOf(c.probe, x, y);
    const Color got = drawn.At(x, y);
    EXPECT_TRUE(Near(got, c.expected)) << c.name << ": " << got.r << " " << got.g << " " << got.b;
  }
}

TEST_F(SpritePassTest, HigherOrderDrawsOnTopAndLayersOutrankOrders) {
  SortingLayers::Define({"Background", "Default", "Foreground"});
  SpriteRenderer* back = scene.Add(DrawScene::TwoColourSprite(kRed, kRed), {0, 0, 0}, 5);
  // The first sprite covers x from -0.5 to 0.5 and this one from 0 to 1, so the probe at 0.25 lies
  // in both and shows whichever is on top.
  SpriteRenderer* front = scene.Add(DrawScene::TwoColourSprite(kGreen, kGreen), {0.5f, 0, 0}, 6);
  Draw();
  EXPECT_TRUE(Near(At({0.25f, 0}), kGreen));
  front->SetSortingOrder(4);
  Draw();
  EXPECT_TRUE(Near(At({0.25f, 0}), kRed));
  front->SetSortingLayerName("Foreground");
  // Order 100 against 4 would put red on top if the layer were not compared first.
  back->SetSortingOrder(100);
  Draw();
  EXPECT_TRUE(Near(At({0.25f, 0}), kGreen));
  // The layer list is set through a static call and not held by the scene, so the short list is
  // put back for later tests.
  SortingLayers::Define({"Default"});
}

TEST_F(SpritePassTest, ASortingGroupKeepsItsMembersTogether) {
  GameObject* group = scene.engine.CreateObject("Group");
  group->AddComponent<SortingGroup>()->SetSortingOrder(10);
  // On its own, order -50 would lose to the green sprite's 5. Inside the group the group's order
  // of 10 is what counts against outsiders.
  SpriteRenderer* member = scene.Add(DrawScene::TwoColourSprite(kRed, kRed), {0, 0, 0}, -50);
  member->GetGameObject().GetTransform().SetParent(&group->GetTransform());
  scene.Add(DrawScene::TwoColourSprite(kGreen, kGreen), {0.5f, 0, 0}, 5);
  Draw();
  EXPECT_TRUE(Near(At({0.25f, 0}), kRed));
}

TEST_F(SpritePassTest, ColourTintsAndAlphaBlendsOverTheBackground) {
  SpriteRenderer* r = scene.Add(white, {0, 0, 0});
  r->SetColor({1, 1, 0, 1});
  Draw();
  EXPECT_TRUE(Near(At({0, 0}), {1, 1, 0, 1}));
  r->SetColor({1, 1, 1, 0.5f});
  Draw();
  // Half white over blue sky gives 0.5 for red and green and 0.5 + 0.5 = 1 for blue. The tolerance
  // is a little wider to allow for rounding in the blend.
  EXPECT_TRUE(Near(At({0, 0}), {0.5f, 0.5f, 1, 1}, 3.0f / 255));
  r->SetAlpha(0);
  Draw();
  EXPECT_TRUE(Near(At({0, 0}), DrawScene::kSky));
}

TEST_F(SpritePassTest, SlicedAndTiledSpritesFillTheirSetSize) {
  SpriteRenderer* r = scene.Add(redGreen, {0, 0, 0});
  r->SetDrawMode(SpriteDrawMode::Tiled);
  // One repeat is a unit wide, so its colours change every half unit: red from -1.5 to -1, green
  // from -1 to -0.5, and so on.
  r->SetSize({3, 1});
  Draw();
  // Three repeats of red|green across -1.5..1.5.
  EXPECT_TRUE(Near(At({-1.25f, 0}), kRed));
  EXPECT_TRUE(Near(At({-0.75f, 0}), kGreen));
  EXPECT_TRUE(Near(At({-0.25f, 0}), kRed));
  EXPECT_TRUE(Near(At({1.25f, 0}), kGreen));
  // The size of 3 by 1 stays, so red now fills -1.5 to 0 and green 0 to 1.5. At -0.75 the tiled
  // sprite was green, which tells the two modes apart.
  r->SetDrawMode(SpriteDrawMode::Sliced);
  Draw();
  // No borders: one stretched copy.
  EXPECT_TRUE(Near(At({-0.75f, 0}), kRed));
  EXPECT_TRUE(Near(At({0.75f, 0}), kGreen));
}

TEST_F(SpritePassTest, MaterialOffsetScrollsTheTexture) {
  SpriteRenderer* r = scene.Add(redGreen, {0, 0, 0});
  auto material = std::make_shared<Material>();
  // The left probe reads the texture at 0.25 + 0.5 = 0.75, in the green half. The right one reads
  // 0.75 + 0.5 = 1.25, which wraps to 0.25, in the red half.
  material->SetTextureOffset({0.5f, 0});
  r->SetSharedMaterial(material);
  Draw();
  EXPECT_TRUE(Near(At({-0.25f, 0}), kGreen));
  EXPECT_TRUE(Near(At({0.25f, 0}), kRed));
}

TEST_F(SpritePassTest, CamerasDrawInDepthOrderAndOnlyTheFirstClears) {
  scene.camera->SetRect({0, 0, 1, 1});
  GameObject* second = scene.engine.CreateObject("Right Camera");
  // Stands 100 units away, so neither camera has the other's sprite in view.
  second->GetTransform().SetPosition({100, 0, -10});
  Camera* right = second->AddComponent<Camera>();
  right->SetOrthographicSize(5);
  // The right half of the screen, pixels 100 to 200 across, with its middle at 150. It keeps the
  // full height and so the same 40 pixels per unit.
  right->SetRect({0.5f, 0, 0.5f, 1});
  right->SetDepth(5);
  right->SetBackgroundColor(kRed);
  scene.Add(white, {100, 0, 0});
  scene.Add(white, {0, 0, 0});
  Draw();
  // The main camera's own white square covers only pixels 80 to 120 across, so white at 150 must
  // come from the second camera.
  EXPECT_TRUE(Near(image.At(150, 200), kWhite));  // the second camera's view of its own sprite
  EXPECT_TRUE(Near(image.At(150, 20), DrawScene::kSky));  // its background did not clear
  // This pixel is world x = -1.25 for the main camera, left of its sprite, and outside the second
  // camera's half.
  EXPECT_TRUE(Near(image.At(50, 200), DrawScene::kSky));
}

}  // namespace
}  // namespace tuvari::test
