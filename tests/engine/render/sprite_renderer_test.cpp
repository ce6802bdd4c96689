/*
 * Tests where a SpriteRenderer's bounds lie, when it counts as visible, how materials are shared,
 * and in which order DrawList returns renderers. Sizes are given in pixels and measured at 100
 * pixels per world unit, so a 300-pixel sprite is 3 units wide. Each test builds its own scene in
 * a fresh engine through the fixture's Make. Drawing itself is not exercised; the lists and boxes
 * are the result.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"

namespace tuvari::test {
namespace {

SpriteRef MakeSprite(float widthPx, float heightPx, Vector2 pivot = {0.5f, 0.5f}) {
  Sprite s;
  s.name = "test";
  s.rect = {0, 0, widthPx, heightPx};
  s.pivot = pivot;
  return std::make_shared<const Sprite>(s);
}

// Compares x and y only; a wrong depth in the bounds goes unnoticed here.
void ExpectBox(const Bounds& b, Vector3 min, Vector3 max) {
  EXPECT_NEAR(b.Min().x, min.x, 1e-4f);
  EXPECT_NEAR(b.Min().y, min.y, 1e-4f);
  EXPECT_NEAR(b.Max().x, max.x, 1e-4f);
  EXPECT_NEAR(b.Max().y, max.y, 1e-4f);
}

class SpriteRendererTest : public ::testing::Test {
 protected:
  // The position is in world space even when a parent is given; set the local position afterwards
  // to place a child relative to its parent.
  SpriteRenderer* Make(const char* name, SpriteRef sprite, Vector3 position = {}, GameObject* parent = nullptr) {
    GameObject* o = engine.CreateObject(name, parent);
    o->GetTransform().SetPosition(position);
    return o->AddComponent<SpriteRenderer>(std::move(sprite));
  }
  Engine engine;
};

TEST_F(SpriteRendererTest, BoundsFollowPivotScaleRotationFlipAndSlicedSize) {
  // 3 x 24 units with the pivot at the middle of the lower edge: x spans 10 ± 1.5 and y runs from
  // 7.095 up to 31.095.
  auto* r = Make("Pipe", MakeSprite(300, 2400, {0.5f, 0}), {10, 7.095f, 0});
  ExpectBox(r->GetBounds(), {8.5f, 7.095f, 0}, {11.5f, 31.095f, 0});
  EXPECT_FLOAT_EQ(r->GetBounds().size.x, 3);  // the width pipes measure

  r->SetFlipY(true);  // mirrored about the pivot: now hangs below it
  ExpectBox(r->GetBounds(), {8.5f, 7.095f - 24, 0}, {11.5f, 7.095f, 0});
  r->SetFlipY(false);

  // Scaling also works from the pivot: 6 x 12 units, with the lower edge still at 7.095.
  r->GetTransform().SetLocalScale({2, 0.5f, 1});
  ExpectBox(r->GetBounds(), {7, 7.095f, 0}, {13, 19.095f, 0});

  auto* square = Make("Square", MakeSprite(200, 100), {0, 0, 0});
  square->GetTransform().SetLocalEulerAngles({0, 0, 90});
  // A quarter turn swaps the sides, so the 2 x 1 sprite has a 1 x 2 box.
  ExpectBox(square->GetBounds(), {-0.5f, -1, 0}, {0.5f, 1, 0});

  // The turn is undone first, otherwise the 6 units of width set below would show up as height.
  square->GetTransform().SetLocalEulerAngles({});
  square->SetDrawMode(SpriteDrawMode::Sliced);
  EXPECT_EQ(square->GetSize(), (Vector2{2, 1}));  // takes the sprite's size at first
  square->SetSize({6, 1});
  ExpectBox(square->GetBounds(), {-3, -0.5f, 0}, {3, 0.5f, 0});
}

TEST_F(SpriteRendererTest, BoundsOfAChildIncludeTheParentsPlacement) {
  GameObject* parent = engine.CreateObject("Pair");
  parent->GetTransform().SetPosition({5, 2, 0});
  parent->GetTransform().SetLocalScale({2, 2, 1});
  auto* r = Make("Half", MakeSprite(100, 100), {}, parent);
  r->GetTransform().SetLocalPosition({1, 0, 0});
  // The local offset is scaled too: the centre is 5 + 2 x 1 = 7, and the 1-unit sprite grows to 2,
  // giving x from 6 to 8.
  ExpectBox(r->GetBounds(), {6, 1, 0}, {8, 3, 0});
}

TEST_F(SpriteRendererTest, WithoutASpriteTheBoundsAreAPointAndNothingIsDrawn) {
  auto* r = Make("Empty", nullptr, {1, 2, 0});
  // The box has no size but keeps the object's position.
  EXPECT_EQ(r->GetBounds(), (Bounds{{1, 2, 0}, {}}));
  EXPECT_FALSE(r->IsDrawn());
}

TEST_F(SpriteRendererTest, VisibleOnlyWhenDrawnAndInsideAnActiveCameraView) {
  GameObject* cam = engine.CreateObject("Camera");
  cam->GetTransform().SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->SetOrthographicSize(10);
  camera->SetAspect(0.5f);  // sees x in [-5, 5]

  auto* inside = Make("Inside", MakeSprite(100, 100), {4.9f, 0, 0});
  // 5.5 - 0.5 is exactly 5, in floats as well, and touching the edge counts as seen; at 5.6 the
  // left side is 5.1 and out of view.
  auto* edge = Make("Edge", MakeSprite(100, 100), {5.5f, 0, 0});   // its left side touches x = 5
  auto* outside = Make("Outside", MakeSprite(100, 100), {5.6f, 0, 0});
  EXPECT_TRUE(inside->IsVisible());
  EXPECT_TRUE(edge->IsVisibleFrom(*camera));
  EXPECT_FALSE(outside->IsVisible());

  inside->SetEnabled(false);
  EXPECT_FALSE(inside->IsVisible());
  inside->SetEnabled(true);
  cam->SetActive(false);
  EXPECT_FALSE(inside->IsVisible());
}

TEST_F(SpriteRendererTest, TheOwnMaterialIsACopyTheSharedOneStaysUntouched) {
  auto shared = std::make_shared<Material>("Shine");
  shared->SetFloat("_ShineLocation", 0.25f);
  auto* a = Make("A", MakeSprite(10, 10));
  auto* b = Make("B", MakeSprite(10, 10));
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // The first GetMaterial call gives this renderer its own copy; later calls return that copy, so
  // changes pile up in one place and b still sees 0.25.
  a->GetMaterial()->SetFloat("_ShineLocation", 1);
  EXPECT_FLOAT_EQ(a->GetMaterial()->GetFloat("_ShineLocation"), 1);
  EXPECT_FLOAT_EQ(b->GetSharedMaterial()->GetFloat("_ShineLocation"), 0.25f);
  EXPECT_EQ(a->GetMaterial(), a->GetMaterial());  // copied once
}

std::vector<std::string> Names(const std::vector<SpriteRenderer*>& list) {
  std::vector<std::string> names;
  for (auto* r : list) names.push_back(r->GetName());
  return names;
}

TEST_F(SpriteRendererTest, DrawOrderByLayerThenOrderWithSortingGroupsKeptTogether) {
  auto sprite = MakeSprite(10, 10);
  Make("Background", sprite)->SetSortingLayerName("Background");
  auto* front = Make("Front", sprite);
  front->SetSortingOrder(10);
  // Far and Near tie on layer and order, so depth decides: the larger z comes first and is painted
  // over by the nearer one.
  auto* farther = Make("Far", sprite, {0, 0, 5});
  auto* nearer = Make("Near", sprite, {0, 0, 1});
  (void)farther;
  (void)nearer;

  // A bird: a group at order 5; its parts sort among themselves.
  GameObject* bird = engine.CreateObject("Bird");
  bird->AddComponent<SortingGroup>()->SetSortingOrder(5);
  // These orders count only inside the group. Towards the rest of the scene both parts stand at
  // the group's order 5, so no other renderer can come between them.
  Make("Wing", sprite, {}, bird)->SetSortingOrder(2);
  Make("Body", sprite, {}, bird)->SetSortingOrder(1);
  auto* between = Make("Between", sprite);
  between->SetSortingOrder(5);  // same order as the group: the group is one unit

  // A null camera means no view test, so all seven renderers are listed.
  EXPECT_EQ(Names(DrawList::Collect(engine, nullptr)),
            (std::vector<std::string>{"Background", "Far", "Near", "Body", "Wing", "Between", "Front"}));
}

TEST_F(SpriteRendererTest, DrawListKeepsOnlyWhatTheCameraSees) {
  GameObject* cam = engine.CreateObject("Camera");
  auto* camera = cam->AddComponent<Camera>();
  // The camera stays at the origin and sees one unit each way, so x = 50 is far outside.
  camera->SetOrthographicSize(1);
  camera->SetAspect(1);
  Make("Seen", MakeSprite(10, 10));
  Make("Unseen", MakeSprite(10, 10), {50, 0, 0});
  EXPECT_EQ(Names(DrawList::Collect(engine, camera)), (std::vector<std::string>{"Seen"}));
  EXPECT_EQ(DrawList::Cameras(engine), (std::vector<Camera*>{camera}));
}

}  // namespace
}  // namespace tuvari::test
