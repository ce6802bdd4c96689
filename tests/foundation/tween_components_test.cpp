/*
 * Runs the move, rotate and scale tween components on a live engine and checks where they end,
 * what they restore and which events they raise. Make builds one object with its tween fully
 * configured before the hooks run, so the tween starts on enabling. Each test then steps past a
 * known moment, reads the transform and often deactivates the object. Deactivation ends the tween
 * and puts back the value captured when the component was created.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "foundation/tween_move.h"
#include "foundation/tween_rotate.h"
#include "foundation/tween_scale.h"

namespace tuvari::test {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class TweenComponentsTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* object = nullptr;

  // An object at `position` carrying T, aimed at a renderer on the same object.
  template <class T>
  T* Make(Vector3 position, const std::function<void(T&)>& configure) {
    T* component = nullptr;
    // Position and settings have to be in place before the component wakes, because it captures
    // its restore value and builds its tween from them.
    engine.Build([&] {
      object = engine.CreateObject("Animated");
      object->GetTransform().SetPosition(position);
      auto* renderer = object->AddComponent<SpriteRenderer>();
      component = object->AddComponent<T>();
      // The target is a renderer, not the transform, yet the tests expect the transform of its
      // object to move.
      component->_TargetComponent = renderer;
      component->_Duration = 1;
      configure(*component);
    });
    return component;
  }
};

TEST_F(TweenComponentsTest, DisablingSnapsBackToTheCreationValueNotTheEnablingOne) {
  auto* move = Make<TweenMove>({1, 2, 0}, [](TweenMove& m) { m._MoveTo = {11, 2, 0}; });
  engine.StepSeconds(0.5);
  // Halfway from 1 to 11 is 6; the tolerance allows for the frame steps.
  EXPECT_NEAR(object->GetTransform().GetPosition().x, 6, 0.3f);
  object->SetActive(false);
  ExpectNear(object->GetTransform().GetPosition(), {1, 2, 0});
  EXPECT_FALSE(move->tween.IsActive());

  // A new position before enabling again separates the two candidates: restoring the enabling
  // value would give 4, the creation value gives 1.
  object->GetTransform().SetPosition({4, 2, 0});
  object->SetActive(true);
  engine.StepSeconds(0.5);
  object->SetActive(false);
  ExpectNear(object->GetTransform().GetPosition(), {1, 2, 0});
}

TEST_F(TweenComponentsTest, LocalSpaceMovesAndRestoresTheLocalPosition) {
  GameObject* parent = engine.CreateObject("Parent");
  parent->GetTransform().SetPosition({100, 0, 0});
  Make<TweenMove>({0, 0, 0}, [&](TweenMove& m) {
    m._MoveTo = {0, 5, 0};
    m._LocalSpace = true;
    // Passing false keeps the local position at the origin under the new parent, so the object
    // sits at x 100 in the world. A world-space move to (0, 5, 0) would end at local x -100, which
    // the check below would catch.
    m.GetGameObject().GetTransform().SetParent(&parent->GetTransform(), false);
  });
  engine.StepSeconds(1.1);
  ExpectNear(object->GetTransform().GetLocalPosition(), {0, 5, 0});
  object->SetActive(false);
  ExpectNear(object->GetTransform().GetLocalPosition(), {0, 0, 0});
}

TEST_F(TweenComponentsTest, YoyoLoopParityDecidesWhereItEnds) {
  struct Case {
    int loops;
    float endScale;
  };
  // A count of 0 plays once, like 1. Every second pass runs backwards, so 2 ends back at scale 1
  // and 3 ends at 2.
  const Case cases[] = {{0, 2}, {1, 2}, {2, 1}, {3, 2}};
  for (const Case& c : cases) {
    auto* scale = Make<TweenScale>({0, 0, 0}, [&](TweenScale& s) {
      s._ScaleTo = {2, 2, 2};
      s._LoopCount = c.loops;
    });
    // Each pass takes one second, so this leaves at least half a second to spare, as with 3 loops
    // and 4.5 seconds.
    engine.StepSeconds(c.loops + 1.5);
    EXPECT_NEAR(object->GetTransform().GetLocalScale().x, c.endScale, 1e-3f) << c.loops;
    EXPECT_FALSE(scale->tween.IsActive()) << c.loops;  // auto-killed on completion
    engine.Destroy(object);
    // The old object is gone before the next case reuses the fixture's pointer.
    engine.Step();
  }
}

TEST_F(TweenComponentsTest, EventsFollowTheTweenAndTheEnabling) {
  std::vector<std::string> events;
  auto* rotate = Make<TweenRotate>({0, 0, 0}, [&](TweenRotate& r) {
    r._RotateTo = {0, 0, 90};
    r._Delay = 0.25f;
    r.OnEnabled.Add([&] { events.push_back("enabled"); });
    r.OnStart.Add([&] { events.push_back("start"); });
    r.OnPlay.Add([&] { events.push_back("play"); });
    r.OnComplete.Add([&] { events.push_back("complete"); });
  });
  // Enabling is reported before any step, while start and play wait for the delay to run out.
  EXPECT_EQ(events, (std::vector<std::string>{"enabled"}));
  engine.StepSeconds(0.1);
  EXPECT_EQ(object->GetTransform().GetLocalEulerAngles().z, 0);  // still in its delay
  // The total is now 1.4 seconds, past the 0.25 delay plus the one-second tween.
  engine.StepSeconds(1.3);
  EXPECT_NEAR(object->GetTransform().GetLocalEulerAngles().z, 90, 1e-3f);
  // Comparing the full list checks the order and also that no event fires twice.
  EXPECT_EQ(events, (std::vector<std::string>{"enabled", "start", "play", "complete"}));
  object->SetActive(false);
  EXPECT_EQ(object->GetTransform().GetLocalEulerAngles().z, 0);
  EXPECT_FALSE(rotate->tween.IsActive());
}

TEST_F(TweenComponentsTest, RelativeAddsToTheStartValue) {
  Make<TweenMove>({3, 0, 0}, [](TweenMove& m) {
    m._MoveTo = {2, 0, 0};
    // A relative target is an offset, so the end is 3 + 2 = 5, not 2.
    m._Relative = true;
  });
  engine.StepSeconds(1.1);
  ExpectNear(object->GetTransform().GetPosition(), {5, 0, 0});
}

TEST_F(TweenComponentsTest, NoTargetBuildsNothing) {
  auto* scale = Make<TweenScale>({0, 0, 0}, [](TweenScale& s) {
    s._ScaleTo = {3, 3, 3};
    // With no target the component has nothing to animate, and enabling it must leave no tween
    // behind.
    s._TargetComponent = nullptr;
  });
  engine.StepSeconds(1.1);
  EXPECT_EQ(object->GetTransform().GetLocalScale(), Vector3::One());
  EXPECT_FALSE(scale->tween.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace tuvari::test
