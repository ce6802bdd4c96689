/*
 * Checks the shorthand helpers for vectors, transforms, cameras, sprites, scroll views, object
 * creation, components and coroutines. Pure functions are compared with hand-computed values; the
 * others act on objects in a fresh engine and are judged by the state they leave. Transform tests
 * use a scaled parent, so that mixing up world and local space gives a wrong number. Where an
 * effect belongs to a later frame, the test steps the engine before reading it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/coroutine_extensions.h"
#include "foundation/engine_extension_methods.h"
#include "foundation/engine_extension_routines.h"
#include "foundation/engine_extension_transforms.h"
#include "foundation/engine_extension_vectors.h"
#include "foundation/engine_extension_views.h"
#include "tests/foundation/ui_test_canvas.h"

namespace tuvari::test {
namespace {

using namespace EngineExtensionMethods;

// Compares each component with a tolerance of 1e-4, since world-to-local conversion may round. The
// label tells which of several calls in a test failed.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(VectorShortcutsTest, ConversionsAnglesAndLimits) {
  EXPECT_EQ(To3(Vector2(1, 2), 5), Vector3(1, 2, 5));
  EXPECT_EQ(To3(Vector3(1, 2, 3), -1), Vector3(1, 2, -1));
  EXPECT_EQ(SwapXY({1, 2}), Vector2(2, 1));
  // A quarter turn counter-clockwise: (x, y) becomes (-y, x).
  EXPECT_EQ(Perpendicular({1, 2}), Vector2(-2, 1));
  // Angles are measured from the positive x axis and turn negative below it, so (1, -1) gives
  // minus a quarter of pi, not seven quarters.
  EXPECT_NEAR(EularAngleAsDeg({0, 1}), 90, 1e-4f);
  EXPECT_NEAR(EularAngleAsDeg({-1, 0}), 180, 1e-4f);
  EXPECT_NEAR(EularAngleAsRad({1, -1}), -0.785398f, 1e-5f);
  // Each axis is clamped by size and keeps its sign: 5 becomes 2, and -7 becomes -3.
  EXPECT_EQ(LimitAbsolute({5, -7}, {2, 3}), Vector2(2, -3));
  EXPECT_EQ(LimitAbsolute({1, -1}, {2, 3}), Vector2(1, -1));
  EXPECT_EQ(LimitAbsolute({1, 1}, {-2, 0}), Vector2(2, 0));  // a negative limit acts as its size
}

TEST(VectorShortcutsTest, InsideSquareIsStrictOnBothAxes) {
  struct Case {
    Vector2 p;
    float offsetX, offsetY;
    bool inside;
  };
  // The size 1 is half the side, and a point exactly on an edge is outside. Offsets are added to
  // the point: 2 - 1.5 = 0.5 is inside, while 0 + 1 = 1 lands on the edge.
  const Case cases[] = {
      {{0, 0}, 0, 0, true},     {{0.99f, -0.99f}, 0, 0, true}, {{1, 0}, 0, 0, false},
      {{0, -1}, 0, 0, false},   {{2, 0}, -1.5f, 0, true},       {{0, 0}, 0, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InsideSquare(c.p, {0, 0}, 1, c.offsetX, c.offsetY), c.inside) << c.p.x << "," << c.p.y;
}

TEST(VectorShortcutsTest, RandomPointsFillTheRectangle) {
  Random::InitState(4);
  // Position then size: x runs from -2 to 2 and y from 10 to 11.
  const Rect rect{-2, 10, 4, 1};
  float lowX = 1e9f, highX = -1e9f;
  for (int i = 0; i < 500; ++i) {
    // Qualified because Random is also the name of the generator class seeded above.
    const Vector2 p = EngineExtensionMethods::Random(rect);
    ASSERT_GE(p.x, -2);
    ASSERT_LE(p.x, 2);
    ASSERT_GE(p.y, 10);
    ASSERT_LE(p.y, 11);
    lowX = std::min(lowX, p.x);
    highX = std::max(highX, p.x);
  }
  // A helper that drew from part of the width would pass the bounds checks; this demands draws
  // within 0.1 of both sides. The fixed seed keeps the outcome repeatable.
  EXPECT_LT(lowX, -1.9f);
  EXPECT_GT(highX, 1.9f);
}

// A child under a parent that is moved, turned and scaled: world and local setters differ.
class PlacementTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* parent = engine.CreateObject("Parent");
  GameObject* child = engine.CreateObject("Child", parent);
  Transform& t = child->GetTransform();

  // World x is 10 plus twice local x, world y is twice local y, and z is the same in both. The
  // child therefore starts at world (12, 2, 1).
  void SetUp() override {
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalScale({2, 2, 1});
    t.SetLocalPosition({1, 1, 1});
  }
};

TEST_F(PlacementTest, PositionSettersAndMoves) {
  // (14 - 10) / 2 = 2 in local space, with y and z kept.
  SetPosX(t, 14);
  ExpectNear(t.GetLocalPosition(), {2, 1, 1}, "world x");
  // x gives (10 - 10) / 2 = 0 and y gives 4 / 2 = 2.
  SetPosXY(t, {10, 4});
  ExpectNear(t.GetLocalPosition(), {0, 2, 1}, "world xy");
  SetPosZ(t, 5);
  EXPECT_NEAR(t.GetPosition().z, 5, 1e-4f);
  SetLocalPosXY(t, 3, 4);
  ExpectNear(t.GetLocalPosition(), {3, 4, 5}, "local xy keeps z");
  SetLocalPosY(t, -1);
  ExpectNear(t.GetLocalPosition(), {3, -1, 5}, "local y");
  MovePosX(t, 1);  // the Pos moves act on the local position too
  MovePosY(t, 1);
  // Starting from (3, -1, 5), the two moves lead to (4, 0, 5) and this one to (4, 0, 0).
  MoveLocalPos(t, {0, 0, -5});
  ExpectNear(t.GetLocalPosition(), {4, 0, 0}, "moves");
  SetLocalPos0(t);
  ExpectNear(t.GetLocalPosition(), {}, "zero");
}

// Each setter from the same start changes its own components and nothing else.
TEST_F(PlacementTest, EachComponentSetterChangesOnlyItsComponents) {
  struct Case {
    const char* name;
    // Wrapping each call in a function of one transform lets setters with different parameters
    // share a table.
    std::function<void(Transform&)> apply;
    // Expected local values, also for the rows that set a world coordinate.
    Vector3 position, angles, scale;
  };
  // Nine different numbers, so a setter that writes to the wrong component or the wrong property
  // shows up.
  const Vector3 p{1, 2, 3}, a{4, 5, 6}, s{7, 8, 9};
  // World rows convert through the parent: x 14 becomes (14 - 10) / 2 = 2 and y 10 becomes 5.
  // Adding -10 to the z angle 6 is expected to read as -4, not as 356.
  const Case cases[] = {
      {"SetPosX", [](Transform& x) { SetPosX(x, 14); }, {2, 2, 3}, a, s},  // the parent is at x 10, scaled 2
      {"SetPosY", [](Transform& x) { SetPosY(x, 10); }, {1, 5, 3}, a, s},
      {"SetPosZ", [](Transform& x) { SetPosZ(x, 6); }, {1, 2, 6}, a, s},
      {"SetLocalPosX", [](Transform& x) { SetLocalPosX(x, -1); }, {-1, 2, 3}, a, s},
      {"SetLocalPosY", [](Transform& x) { SetLocalPosY(x, -1); }, {1, -1, 3}, a, s},
      {"SetLocalPosZ", [](Transform& x) { SetLocalPosZ(x, -1); }, {1, 2, -1}, a, s},
      {"SetLocalPosXY", [](Transform& x) { SetLocalPosXY(x, Vector2{5, 6}); }, {5, 6, 3}, a, s},
      {"MoveLocalPosX", [](Transform& x) { MoveLocalPosX(x, 0.5f); }, {1.5f, 2, 3}, a, s},
      {"MoveLocalPosY", [](Transform& x) { MoveLocalPosY(x, 0.5f); }, {1, 2.5f, 3}, a, s},
      {"SetLocalAngle", [](Transform& x) { SetLocalAngle(x, 30); }, p, {4, 5, 30}, s},
      {"SetLocalAngleZ", [](Transform& x) { SetLocalAngleZ(x, 30); }, p, {4, 5, 30}, s},
      {"SetLocalAngleY", [](Transform& x) { SetLocalAngleY(x, 90); }, p, {4, 90, 6}, s},
      {"AddLocalAngle", [](Transform& x) { AddLocalAngle(x, -10); }, p, {4, 5, -4}, s},
      {"SetLocalScaleX", [](Transform& x) { SetLocalScaleX(x, 3); }, p, a, {3, 8, 9}},
      {"SetLocalScaleY", [](Transform& x) { SetLocalScaleY(x, 3); }, p, a, {7, 3, 9}},
      {"SetLocalScaleXY", [](Transform& x) { SetLocalScaleXY(x, 3); }, p, a, {3, 3, 9}},
  };
  for (const Case& c : cases) {
    // All three properties are restored before each row, so no row depends on the one before it.
    t.SetLocalPosition(p);
    t.SetLocalEulerAngles(a);
    t.SetLocalScale(s);
    c.apply(t);
    ExpectNear(t.GetLocalPosition(), c.position, std::string(c.name) + " position");
    ExpectNear(t.GetLocalEulerAngles(), c.angles, std::string(c.name) + " angles");
    ExpectNear(t.GetLocalScale(), c.scale, std::string(c.name) + " scale");
  }
}

TEST_F(PlacementTest, ReparentingKeepsTheLocalPlacementThenSetsThePosition) {
  GameObject* other = engine.CreateObject("Other");
  other->GetTransform().SetLocalPosition({0, 100, 0});
  // The position counts in the new parent's space: (0, 100, 0) + (1, 2, 0) gives world (1, 102,
  // 0).
  SetParentAndLocalPos(t, &other->GetTransform(), {1, 2, 0});
  EXPECT_EQ(child->GetParent(), other);
  ExpectNear(t.GetPosition(), {1, 102, 0}, "local");
  // Here the position is a world one: x (12 - 10) / 2 = 1 and y 2 / 2 = 1.
  SetParentAndPos(t, &parent->GetTransform(), {12, 2, 0});
  EXPECT_EQ(child->GetParent(), parent);
  ExpectNear(t.GetLocalPosition(), {1, 1, 0}, "world");
}

TEST_F(PlacementTest, AnglesAndScales) {
  // With the parent turned by 30, a world angle of 50 needs a local angle of 20.
  parent->GetTransform().SetLocalEulerAngles({0, 0, 30});
  SetAngle(t, 50);
  EXPECT_NEAR(t.GetLocalEulerAngles().z, 20, 1e-4f);
  EXPECT_NEAR(GetLocalAngle(t), 50, 1e-4f);  // reads the world angle
  SetLocalAngle(t, 5);
  AddLocalAngle(t, 10);
  EXPECT_NEAR(t.GetLocalEulerAngles().z, 15, 1e-4f);
  // False turns y to 180 and leaves the z angle of 15 alone.
  SetFlipXWithLocalAngleY(t, false);
  EXPECT_EQ(t.GetLocalEulerAngles(), Vector3(0, 180, 15));
  SetFlipXWithLocalAngleY(t, true);
  SetLocalAngle0(t);
  EXPECT_EQ(t.GetLocalEulerAngles(), Vector3(0, 0, 0));

  // The z scale of 7 shows which setters leave depth alone; SetLocalScale0 clears it too.
  t.SetLocalScale({1, 1, 7});
  SetLocalScaleXY(t, 3);
  EXPECT_EQ(t.GetLocalScale(), Vector3(3, 3, 7));
  SetLocalScaleX(t, 2);
  SetLocalScaleY(t, 4);
  EXPECT_EQ(t.GetLocalScale(), Vector3(2, 4, 7));
  SetLocalScale0(t);
  EXPECT_EQ(t.GetLocalScale(), Vector3(0, 0, 0));
}

// A running tween is stopped where it is; the swing goes from -angle to +angle and back.
TEST_F(PlacementTest, WiggleStopsOtherTweensAndSwingsBackAndForth) {
  // The move lasts one second and is halfway through when the wiggle begins, so it is still there
  // to be stopped.
  Tweens::LocalMove(t, {100, 1, 1}, 1);
  engine.StepSeconds(0.5);
  const Vector3 stoppedAt = t.GetLocalPosition();
  DoWiggle(t, 10, 0.5f, Ease::Linear, 2);
  // Read before any step: the call itself puts the object at the start of the swing.
  EXPECT_NEAR(t.GetLocalEulerAngles().z, -10, 1e-4f);
  engine.StepSeconds(0.5);
  // Half a second is one swing. A frame covers about 0.67 degrees of the 20, so the tolerance of 1
  // allows for the turn falling a frame early or late.
  EXPECT_NEAR(t.GetLocalEulerAngles().z, 10, 1);
  engine.StepSeconds(0.5);
  float z = t.GetLocalEulerAngles().z;
  // An angle read back as 350 is the same as -10, so values above 180 are brought below zero
  // before comparing.
  EXPECT_NEAR(z > 180 ? z - 360 : z, -10, 1e-3f);
  EXPECT_EQ(t.GetLocalPosition(), stoppedAt);
}

TEST(CameraShortcutsTest, ProjectionsBetweenCamerasAndFromTheScreen) {
  Engine engine;
  engine.SetScreenSize(100, 200);
  auto* a = engine.CreateObject("A")->AddComponent<Camera>();
  // The size is half the visible height, so this camera shows x from -5 to 5 and y from -10 to 10.
  a->SetOrthographicSize(10);
  a->SetAspect(0.5f);
  auto* b = engine.CreateObject("B")->AddComponent<Camera>();
  b->GetTransform().SetPosition({100, 50, 0});
  // Half height 2 and half width 4 around (100, 50): x from 96 to 104 and y from 48 to 52.
  b->SetOrthographicSize(2);
  b->SetAspect(2);
  EXPECT_FLOAT_EQ(OrthoWidth(*a), 5);
  EXPECT_NEAR(ProjectX(*a, *b, -5), 96, 1e-4f);  // left edge to left edge
  // 5 is half of the first camera's upper extent, so it maps to 50 + 0.5 * 2 = 51.
  EXPECT_NEAR(ProjectY(*a, *b, 5), 51, 1e-4f);   // three quarters up
  // x: 2.5 / 5 * 4 = 2 right of 100. y: the bottom edge maps to the bottom edge, 48.
  ExpectNear(Project(*a, *b, {2.5f, -10, 0}), {102, 48, 0}, "point");
  // Horizontal middle and top edge of the 100 by 200 screen, hence world (0, 10).
  const Vector3 under = Project(*a, Vector2{50, 200});
  EXPECT_NEAR(under.x, 0, 1e-4f);
  EXPECT_NEAR(under.y, 10, 1e-4f);

  auto& input = engine.AddSystem<InputSystem>();
  input.QueuePointer(PointerPhase::Down, {0, 0});
  // Lifted in the same frame it went down; the touch must still count as begun.
  input.QueuePointer(PointerPhase::Up, {0, 0});
  input.QueuePointer(PointerPhase::Down, {100, 100});
  engine.Step();
  const std::vector<Vector2> began = GetBeganTouchesInWorld(*a);
  ASSERT_EQ(began.size(), 2u);
  EXPECT_NEAR(began[0].x, -5, 1e-4f);
  EXPECT_NEAR(began[0].y, -10, 1e-4f);
  EXPECT_NEAR(began[1].x, 5, 1e-4f);
  EXPECT_NEAR(began[1].y, 0, 1e-4f);
  // The second pointer is still down, but it began in the previous frame and is no longer
  // reported.
  engine.Step();
  EXPECT_TRUE(GetBeganTouchesInWorld(*a).empty());
}

TEST(SpriteShortcutsTest, BoundWidthAndAlpha) {
  Sprite sprite;
  sprite.rect = {0, 0, 250, 40};
  sprite.pixelsPerUnit = 100;
  // 250 pixels at 100 per unit; the height of 40 plays no part.
  EXPECT_FLOAT_EQ(BoundWidth(sprite), 2.5f);
  Engine engine;
  auto* renderer = engine.CreateObject("R")->AddComponent<SpriteRenderer>();
  renderer->SetColor({0.2f, 0.4f, 0.6f, 1});
  SetAlpha(*renderer, 0.25f);
  EXPECT_EQ(renderer->GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

class DisplacementTest : public UiTestCanvas {};

TEST_F(DisplacementTest, AChildsPlaceFromTheViewportCentre) {
  RectTransform& viewport = Element("View", 400, 600);
  RectTransform& content = Element("Content", 400, 2000, &viewport.GetGameObject());
  // Both anchors sit at the parent's top left corner, so the content's offset is counted from
  // there, with y negative going down.
  content.SetAnchors({0, 1}, {0, 1});
  content.SetAnchoredPosition({-30, 20});
  auto* view = viewport.GetGameObject().AddComponent<ScrollRect>();
  view->content = &content;
  Element("First", 50, 50, &content.GetGameObject()).SetAnchoredPosition({0, 0});
  Element("Second", 50, 50, &content.GetGameObject()).SetAnchoredPosition({100, -50});
  // Index 1 is the second child. From the viewport's top left, the child is at (100 - 30, -50 +
  // 20) = (70, -30) and the centre at (200, -300), so the shift is (-130, 270).
  const Vector2 shift = DisplacementFromCenter(*view, 1);
  EXPECT_NEAR(shift.x, 100 - 30 - 400 * 0.5f, 1e-3f);
  EXPECT_NEAR(shift.y, -50 + 20 - 600 * (0.5f - 1), 1e-3f);
  // Two children make index 2 out of range, which yields a zero vector.
  EXPECT_EQ(DisplacementFromCenter(*view, 2), Vector2());
}

TEST(ObjectShortcutsTest, InstantiatingUnderAParentKeepsTheLocalPlacement) {
  Engine engine;
  GameObject* parent = engine.CreateObject("Parent");
  parent->GetTransform().SetPosition({10, 10, 0});
  // The builder sets a local position, which under the parent at (10, 10, 0) becomes world (11,
  // 12, 0).
  const ObjectTemplate coin{"Coin", [](GameObject& root) {
                              root.GetTransform().SetLocalPosition({1, 2, 0});
                              root.AddComponent<SpriteRenderer>();
                            }};
  GameObject* copy = InstantiateToParent(coin, parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetParent(), parent);
  EXPECT_EQ(copy->GetTransform().GetPosition(), Vector3(11, 12, 0));
  // The typed form returns the component found on the new copy instead of the copy itself.
  auto* renderer = InstantiateToParent<SpriteRenderer>(coin, parent);
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->GetGameObject().GetParent(), parent);
  EXPECT_EQ(Instantiate(coin)->GetParent(), nullptr);

  Log::ClearHistory();
  // A default template has no builder and counts as null: the result is null, with one warning
  // logged.
  EXPECT_EQ(InstantiateToParent(ObjectTemplate{}, parent), nullptr);
  ASSERT_EQ(Log::History().size(), 1u);
  EXPECT_EQ(Log::History()[0].type, LogType::Warning);
  EXPECT_EQ(Log::History()[0].message, "given prefab is null.");
  // The two parented copies; neither the unparented copy nor the failed call added a child.
  EXPECT_EQ(parent->Children().size(), 2u);
}

TEST(ObjectShortcutsTest, ComponentTestsAndRemovals) {
  Engine engine;
  GameObject* object = engine.CreateObject("Object");
  auto* first = object->AddComponent<SpriteRenderer>();
  object->AddComponent<SpriteRenderer>();
  auto* camera = object->AddComponent<Camera>();
  EXPECT_TRUE(HasComponent<Camera>(*first));
  // Removes the first match alone, and the lookups below no longer see it although no step has
  // run.
  DestroyComponent<SpriteRenderer>(*object);
  EXPECT_EQ(object->GetComponents<SpriteRenderer>().size(), 1u);
  EXPECT_NE(object->GetComponent<SpriteRenderer>(), first);
  // Any component can stand for its object here: passing the camera removes the sprite renderers
  // beside it and leaves the camera.
  DestroyAllComponent<SpriteRenderer>(*camera);
  EXPECT_FALSE(HasComponent<SpriteRenderer>(*object));
  EXPECT_TRUE(HasComponent<Camera>(*object));
  engine.Step();
  // The camera is what remains once the step has passed; the transform is not part of this list.
  EXPECT_EQ(object->Components().size(), 1u);

  // Decided at compile time from what the callable returns, so a wrong answer stops the build.
  static_assert(IsEngineActionCoroutine([]() -> Routine { co_return; }));
  static_assert(!IsEngineActionCoroutine([] {}));
}

class RoutineShortcutsTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* object = engine.CreateObject("Host");
  // Any component can host the routines; the renderer's own features are not used.
  SpriteRenderer* host = object->AddComponent<SpriteRenderer>();
  int calls = 0;
};

TEST_F(RoutineShortcutsTest, LoopsRunEveryPeriodUntilTheObjectIsSwitchedOff) {
  StartCoroutineLoop(*host, 0.5f, true, [this] { ++calls; });
  // True makes the first call happen at once, before any frame.
  EXPECT_EQ(calls, 1);
  engine.StepSeconds(1.01);
  // Calls at 0, 0.5 and 1 second; the extra 0.01 makes sure the last one is reached.
  EXPECT_EQ(calls, 3);
  // Switching off ends the loop for good: switching on again does not resume it, so the count
  // stays at 3.
  object->SetActive(false);
  object->SetActive(true);
  engine.StepSeconds(1.01);
  EXPECT_EQ(calls, 3);
  StartCoroutineLoop(*host, 0.5f, false, [this] { ++calls; });
  EXPECT_EQ(calls, 3);
}

TEST_F(RoutineShortcutsTest, ADelayCallsOnceOnGameTime) {
  StartCoroutineDelay(*host, 0.3f, [this] { ++calls; });
  // With the game clock stopped, a full second of frames does not use up any of the 0.3 seconds.
  engine.GetTime().timeScale = 0;
  engine.StepSeconds(1);
  EXPECT_EQ(calls, 0);
  engine.GetTime().timeScale = 1;
  // Over three times the delay, so a repeating timer would be noticed.
  engine.StepSeconds(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(RoutineShortcutsTest, ATaskSeenFromARoutine) {
  TaskCompletionSource<int> answer;
  int got = 0;
  Coroutine waiting =
      host->StartCoroutine(CoroutineExtensions::AsIEnumerator<int>(answer.GetTask(), [&](int v) { got = v; }));
  // The routine keeps waiting across frames while the task has no result.
  engine.StepFrames(3);
  EXPECT_FALSE(waiting.IsDone());
  answer.SetResult(7);
  // The result is handed to the callback when the routine next runs, not inside SetResult.
  engine.Step();
  EXPECT_EQ(got, 7);
  EXPECT_TRUE(waiting.IsDone());

  TaskCompletionSource<void> failing;
  bool called = false;
  Log::ClearHistory();
  Coroutine failed =
      host->StartCoroutine(CoroutineExtensions::AsIEnumerator(failing.GetTask(), [&] { called = true; }));
  // A failed task still ends the waiting routine, but the callback is skipped and the error's text
  // goes to the log.
  failing.SetException(std::make_exception_ptr(std::runtime_error("no answer")));
  engine.Step();
  EXPECT_TRUE(failed.IsDone());
  EXPECT_FALSE(called);
  ASSERT_FALSE(Log::History().empty());
  EXPECT_NE(Log::History().back().message.find("no answer"), std::string::npos);
}

}  // namespace
}  // namespace tuvari::test
