/*
 * Covers the helpers for active state, scale, component lookup, screen shape, child removal and
 * random picks. Most tests build a small scene and compare its state after each call. The random
 * ones seed or restore the generator, so that the expected pick can be computed beforehand.
 */
#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/collection_extensions.h"
#include "foundation/engine_extension_methods.h"
#include "foundation/transform_extensions.h"

namespace tuvari::test {
namespace {

using namespace EngineExtensionMethods;

TEST(EngineExtensionMethodsTest, ActiveSwitchAndOwnFlag) {
  Engine engine;
  GameObject* parent = engine.CreateObject("Parent");
  GameObject* child = engine.CreateObject("Child", parent);
  auto* renderer = child->AddComponent<SpriteRenderer>();
  parent->SetActive(false);
  EXPECT_TRUE(IsGOActiveSelf(*renderer));  // ignores the parent
  SetGOActive(*renderer, false);
  EXPECT_FALSE(child->ActiveSelf());
  EXPECT_FALSE(IsGOActiveSelf(*renderer));
}

TEST(EngineExtensionMethodsTest, ScaleSettersKeepOrReplaceZ) {
  Engine engine;
  Transform& t = engine.CreateObject("T")->GetTransform();
  // The starting z of 4 tells the overloads apart: the two-value forms keep it, while a single
  // number replaces all three axes.
  t.SetLocalScale({2, 3, 4});
  SetLocalScale(t, Vector2(5, 6));
  EXPECT_EQ(t.GetLocalScale(), Vector3(5, 6, 4));
  SetLocalScale(t, 7.0f, 8.0f);
  EXPECT_EQ(t.GetLocalScale(), Vector3(7, 8, 4));
  SetLocalScale(t, 0.5f);
  EXPECT_EQ(t.GetLocalScale(), Vector3(0.5f, 0.5f, 0.5f));
  SetLocalScale1(t);
  EXPECT_EQ(t.GetLocalScale(), Vector3::One());
}

TEST(EngineExtensionMethodsTest, GetOrAddComponentAddsOnlyWhenMissing) {
  Engine engine;
  GameObject* o = engine.CreateObject("O");
  auto* camera = o->AddComponent<Camera>();
  // Accepts a component as well as an object and adds the new one to that component's object. The
  // second call, made on the object, must return the same renderer.
  SpriteRenderer* added = GetOrAddComponent<SpriteRenderer>(*camera);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(GetOrAddComponent<SpriteRenderer>(*o), added);
  EXPECT_EQ(o->GetComponents<SpriteRenderer>().size(), 1u);
}

TEST(GetAspectTest, IntervalsInOrder) {
  struct Case {
    float aspect;
    AspectRatios shape;
  };
  // Zero is the answer for a ratio that lies in no interval, such as 0.45 between two of them or
  // 0.8 above the widest.
  const Case cases[] = {
      {0.5625f, AspectRatios::NineSixteen},
      {0.487f, AspectRatios::S9},  // tested before its neighbour
      {0.49f, AspectRatios::Zero},  // open ends on both sides
      {0.5f, AspectRatios::NineEighteen},
      {0.75f, AspectRatios::ThreeFour},
      {0.6f, AspectRatios::ThreeFive},
      {0.36f, AspectRatios::Foldable},
      {0.4f, AspectRatios::ZeroPointFour},
      {0.475f, AspectRatios::ZeroPointFourSevenFive},
      {0.425f, AspectRatios::TwentyOneNine},
      {0.695f, AspectRatios::FortyOneFiftyNine},
      {0.4615f, AspectRatios::Iphone12},
      {0.8f, AspectRatios::Zero},
      {0.45f, AspectRatios::Zero},
  };
  for (const Case& c : cases) EXPECT_EQ(GetAspect(c.aspect), c.shape) << c.aspect;
}

TEST(GetAspectTest, ReadsTheCamerasAspect) {
  Engine engine;
  engine.SetScreenSize(1080, 1920);
  auto* camera = engine.CreateObject("Cam")->AddComponent<Camera>();
  EXPECT_EQ(GetAspect(*camera), AspectRatios::NineSixteen);
  // 1080 / 2220 is about 0.4865. The camera was created before the change, so its aspect must
  // follow the screen size.
  engine.SetScreenSize(1080, 2220);
  EXPECT_EQ(GetAspect(*camera), AspectRatios::S9);
}

TEST(TransformExtensionsTest, ChildrenStayCountedUntilTheEndOfTheFrame) {
  Engine engine;
  GameObject* list = engine.CreateObject("List");
  for (int i = 0; i < 3; ++i) engine.CreateObject("Item", list);
  TransformExtensions::DestroyAllChildren(list->GetTransform());
  // Removal is deferred: code that counts children in the same frame still sees all three.
  EXPECT_EQ(list->GetTransform().GetChildCount(), 3);
  engine.Step();
  EXPECT_EQ(list->GetTransform().GetChildCount(), 0);
  EXPECT_TRUE(list->IsAlive());
}

TEST(CollectionExtensionsTest, EmptyOrAbsentGivesTheDefaultAndDrawsNothing) {
  Random::InitState(7);
  // An unchanged state shows that no number was drawn, so an empty pick does not shift the
  // sequence for later users.
  Random::State before = Random::GetState();
  std::vector<int> empty;
  EXPECT_EQ(CollectionExtensions::GetRandom(empty), 0);
  // The cast selects the pointer overload, which accepts an absent container and returns a default
  // string.
  EXPECT_EQ(CollectionExtensions::GetRandom(static_cast<const std::vector<std::string>*>(nullptr)), "");
  EXPECT_EQ(Random::GetState(), before);
}

TEST(CollectionExtensionsTest, PicksTheElementAtTheDrawnIndex) {
  std::list<int> values{10, 20, 30, 40};
  Random::InitState(11);
  Random::State seeded = Random::GetState();
  // Draws the index in advance from the saved state. Restoring that state makes GetRandom draw the
  // same one, so index 2 would have to give 10 * (2 + 1) = 30.
  int expectedIndex = Random::Range(0, 4);
  Random::SetState(seeded);
  EXPECT_EQ(CollectionExtensions::GetRandom(values), 10 * (expectedIndex + 1));
  std::set<int> seen;
  // 200 draws over four elements make missing one practically impossible, which also shows that
  // the last element can be picked.
  for (int i = 0; i < 200; ++i) seen.insert(CollectionExtensions::GetRandom(values));
  EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace tuvari::test
