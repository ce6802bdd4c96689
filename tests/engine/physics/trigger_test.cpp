/*
 * Checks when trigger contacts begin and end and which objects are told of them. Most tests build
 * a bird and a trigger shape, move one of them by a script, by velocity or by gravity, step the
 * engine and compare the ContactLog entries of both sides, order included. Child colliders report
 * to their own object and to the object holding the body. The last tests change the scene from
 * inside an enter handler through ContactLog's onEnter, and expect each enter to be matched by an
 * exit.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "tests/engine/physics/physics_test_support.h"

namespace tuvari::physics_test {
namespace {

using Triggers = PhysicsTest;

// How the pipe is moved and what kind of body the bird has. The pipe is moved
// by its transform every frame (as a tween does); it has no body, or a body of
// the given type with gravity scale 0.
struct PairCase {
  const char* name;
  RigidbodyType2D bird;
  // Empty means the pipe has a collider but no body.
  std::optional<RigidbodyType2D> pipeBody;
  // Applied to the bird's body, not to the pipe's.
  bool kinematicContacts;
  bool fires;
};

void PrintTo(const PairCase& c, std::ostream* out) { *out << c.name; }

class TriggerPairs : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

// At speed 5 for 2.5 s the pipe crosses the bird completely, so a pair that fires must log one
// enter and one exit on each side, and a silent pair nothing at all.
TEST_P(TriggerPairs, ScriptedPipePassingTheBirdEntersOnceAndExitsOnce) {
  const PairCase& c = GetParam();
  GameObject* bird = MakeBody("Bird", {0, 0, 0}, c.bird, 0);
  BodyOf(bird).SetKinematicContacts(c.kinematicContacts);
  GameObject* pipe = MakeStatic("Pipe", {5, 0, 0}, "Pipe", true);
  if (c.pipeBody) {
    auto* body = pipe->AddComponent<Rigidbody2D>();
    body->SetBodyType(*c.pipeBody);
    body->SetGravityScale(0);
  }
  pipe->AddComponent<ScriptedMover>()->velocity = {-5, 0};
  // A start value outside the accepted range, so the check below fails if the handler never ran.
  float enteredAt = 99;
  pipe->GetComponent<ContactLog>()->onEnter = [&](Collider2D&) { enteredAt = PositionOf(pipe).x; };

  engine.StepSeconds(2.5);  // from x 5 to x -7.5

  if (!c.fires) {
    EXPECT_EQ(LogOf(bird), Strings{});
    EXPECT_EQ(LogOf(pipe), Strings{});
    return;
  }
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(LogOf(bird), (Strings{"enter Pipe", "exit Pipe"}));
  EXPECT_EQ(LogOf(pipe), (Strings{"enter Player", "exit Player"}));
  // Boxes of 1 touch once the centres are 1 apart (plus the physics skin).
  EXPECT_LT(enteredAt, 1.03f);
  // The pipe moves 5 * 0.02 = 0.1 per frame, so an entry noticed within a frame of touching lies
  // between about 0.9 and 1.
  EXPECT_GT(enteredAt, 0.89f);
  EXPECT_EQ(PositionOf(bird), Vector3(0, 0, 0)) << "a trigger does not push";
}

// Two cases stay silent: a kinematic bird with kinematic contacts off, and a static bird against a
// pipe without a body, even though kinematic contacts are on there.
INSTANTIATE_TEST_SUITE_P(
    Bodies, TriggerPairs,
    ::testing::Values(
        PairCase{"DynamicBirdStaticPipe", RigidbodyType2D::Dynamic, std::nullopt, true, true},
        PairCase{"DynamicBirdKinematicPipe", RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic, true, true},
        PairCase{"DynamicBirdDynamicPipe", RigidbodyType2D::Dynamic, RigidbodyType2D::Dynamic, true, true},
        PairCase{"KinematicBirdStaticPipe", RigidbodyType2D::Kinematic, std::nullopt, true, true},
        PairCase{"KinematicBirdKinematicPipe", RigidbodyType2D::Kinematic, RigidbodyType2D::Kinematic, true, true},
        PairCase{"KinematicBirdWithoutKinematicContacts", RigidbodyType2D::Kinematic, std::nullopt, false, false},
        PairCase{"StaticBirdStaticPipe", RigidbodyType2D::Static, std::nullopt, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Triggers, StayingInsideSendsNoFurtherEnters) {
  GameObject* bird = MakeBody("Bird", {0, 0, 0}, RigidbodyType2D::Dynamic, 0);
  GameObject* zone = MakeStatic("Zone", {0.5f, 0, 0}, "NoJump", true);
  // Two seconds of overlap at rest; IsTouching must still hold at the end although nothing new is
  // logged.
  engine.StepFrames(100);
  EXPECT_EQ(LogOf(bird), Strings{"enter NoJump"});
  EXPECT_EQ(LogOf(zone), Strings{"enter Player"});
  EXPECT_TRUE(bird->GetComponent<Collider2D>()->IsTouching(*zone->GetComponent<Collider2D>()));
}

TEST_F(Triggers, AFallingBirdPassesAScoreGap) {
  GameObject* bird = MakeBody("Bird", {0, 3, 0}, RigidbodyType2D::Dynamic, 8, "Player", false, {0.5f, 0.5f});
  GameObject* gap = MakeStatic("Gap", {0, 0, 0}, "Score", true, {1, 2});
  // The bird overlaps the gap while its centre is between 1.25 and -1.25. It falls at most about
  // 0.5 per step on that stretch, so no step can carry it past the gap unseen.
  engine.StepSeconds(1);
  EXPECT_EQ(LogOf(bird), (Strings{"enter Score", "exit Score"}));
  EXPECT_EQ(LogOf(gap), (Strings{"enter Player", "exit Player"}));
}

TEST_F(Triggers, AColliderOnAChildReachesTheChildAndTheBodysObject) {
  GameObject* bird = MakeObject("Bird", {0, 0, 0}, "Player");
  auto* body = bird->AddComponent<Rigidbody2D>();
  body->SetGravityScale(0);
  bird->AddComponent<ContactLog>();
  GameObject* hitbox = engine.CreateObject("Hitbox", bird);
  hitbox->SetTag("PlayerHitbox");
  hitbox->GetTransform().SetLocalPosition({0, 2, 0});
  auto* box = AddBox(*hitbox, {1, 1}, false);
  hitbox->AddComponent<ContactLog>();
  // The child has no body of its own, so its collider belongs to the body on the parent.
  EXPECT_EQ(box->GetAttachedRigidbody(), body);

  // Placed over the hitbox at y 2. The bird's own object has no collider, so its entry can only
  // come through the child.
  GameObject* pipe = MakeStatic("Pipe", {0, 2, 0}, "Pipe", true);
  engine.Step();
  EXPECT_EQ(LogOf(hitbox), Strings{"enter Pipe"});
  EXPECT_EQ(LogOf(bird), Strings{"enter Pipe"});
  EXPECT_EQ(LogOf(pipe), Strings{"enter PlayerHitbox"}) << "the other party gets the collider's own object";
}

TEST_F(Triggers, ChildColliderFollowsItsMovingBody) {
  GameObject* bird = MakeObject("Bird", {0, 0, 0}, "Player");
  bird->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  GameObject* hitbox = engine.CreateObject("Hitbox", bird);
  hitbox->GetTransform().SetLocalPosition({3, 0, 0});
  AddBox(*hitbox, {1, 1}, false);
  hitbox->AddComponent<ContactLog>();
  GameObject* zone = MakeStatic("Zone", {3, 10, 0}, "Score", true);
  BodyOf(bird).SetVelocity({0, 10});
  // The hitbox rises 12 units and overlaps the zone while its centre is between y 9 and 11, so
  // both the enter and the exit fall within this time.
  engine.StepSeconds(1.2);
  EXPECT_EQ(LogOf(hitbox), (Strings{"enter Score", "exit Score"}));
  // The hitbox was given no tag, so the zone logs the default one and not the bird's "Player".
  EXPECT_EQ(LogOf(zone), (Strings{"enter Untagged", "exit Untagged"}));
  EXPECT_NEAR(PositionOf(bird).y, 12, 1e-3);
}

TEST_F(Triggers, BodiesOnAScriptedParentMoveWithIt) {
  // Birds seated on a moving carrier (kinematic, moved through the parent's transform).
  GameObject* carrier = MakeObject("Carrier", {-10, 0, 0}, "Untagged");
  carrier->AddComponent<ScriptedMover>()->velocity = {5, 0};
  GameObject* seated = engine.CreateObject("Seated", carrier);
  seated->SetTag("Player");
  seated->GetTransform().SetLocalPosition({1, 0, 0});
  seated->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  AddBox(*seated, {1, 1}, false);
  seated->AddComponent<ContactLog>();
  GameObject* pipe = MakeStatic("Pipe", {0, 0, 0}, "Pipe", true);

  engine.StepSeconds(1);
  // The seat starts at -10 + 1 = -9 and moves 5 in one second. The body trails its transform by
  // one frame of movement, 5 * 0.02 = 0.1.
  EXPECT_NEAR(PositionOf(seated).x, -4, 1e-3);
  EXPECT_NEAR(BodyOf(seated).GetPosition().x, -4.1f, 1e-3) << "the body was placed before the last step";
  EXPECT_EQ(LogOf(seated), Strings{});
  // Brings the seat to about x -0.5. The boxes touch from x -1 on, so it is inside the pipe and
  // has not left it.
  engine.StepSeconds(0.7);
  EXPECT_EQ(LogOf(seated), Strings{"enter Pipe"});
  EXPECT_EQ(LogOf(pipe), Strings{"enter Player"});
}

// A pipe pair as the spawners place them: a root slid by its transform, two
// "Pipe" halves and a "Score" gap as child colliders without bodies.
struct PipePairCase {
  const char* name;
  float birdY;
  bool pipesSwitchedOff;  // god mode strips the halves' colliders
  // The bird's whole log in order; an empty list means it must meet nothing.
  Strings expected;
};

void PrintTo(const PipePairCase& c, std::ostream* out) { *out << c.name; }

class PipePair : public PhysicsTest, public ::testing::WithParamInterface<PipePairCase> {
 protected:
  // Only the root gets a mover; the children have no bodies and follow it through their local
  // positions.
  GameObject* MakePair(Vector3 position) {
    GameObject* pair = MakeObject("Pipes", position, "Untagged");
    struct Part {
      const char* name;
      const char* tag;
      Vector2 at, size;
    };
    // The halves span y 1 to 5 and -5 to -1, and the gap fills the space between. The gap is half
    // as wide as the halves, so a bird that touches both enters the pipe first and leaves it last.
    for (const Part& part : {Part{"Top", "Pipe", {0, 3}, {1, 4}}, Part{"Bottom", "Pipe", {0, -3}, {1, 4}},
                             Part{"Gap", "Score", {0, 0}, {0.5f, 2}}}) {
      GameObject* child = engine.CreateObject(part.name, pair);
      child->SetTag(part.tag);
      child->GetTransform().SetLocalPosition(part.at);
      AddBox(*child, part.size, true);
    }
    pair->AddComponent<ScriptedMover>()->velocity = {-5, 0};
    return pair;
  }
};

TEST_P(PipePair, ABirdHoveringInThePairsPathMeetsWhatItsHeightGivesOnce) {
  const PipePairCase& c = GetParam();
  GameObject* bird = MakeBody("Bird", {0, c.birdY, 0}, RigidbodyType2D::Dynamic, 0, "Player", false, {0.8f, 0.8f});
  GameObject* pair = MakePair({5, 0, 0});
  // Done before the first step, so the halves never touch the bird; the gap keeps its collider.
  if (c.pipesSwitchedOff)
    for (Collider2D* collider : pair->GetComponentsInChildren<Collider2D>())
      if (collider->CompareTag("Pipe")) collider->SetEnabled(false);
  engine.StepSeconds(2.5);
  EXPECT_EQ(LogOf(bird), c.expected);
}

// The bird is 0.8 high. At y 0 it spans -0.4 to 0.4 and meets only the gap; at 1.5 it spans 1.1 to
// 1.9 and meets only the top half; at -0.9 it spans -1.3 to -0.5 and crosses the edge at -1, so it
// meets both.
INSTANTIATE_TEST_SUITE_P(Heights, PipePair,
                         ::testing::Values(PipePairCase{"ThroughTheGap", 0, false, {"enter Score", "exit Score"}},
                                           PipePairCase{"IntoTheTopHalf", 1.5f, false, {"enter Pipe", "exit Pipe"}},
                                           PipePairCase{"GapEdgeAndBottomHalf",
                                                        -0.9f,
                                                        false,
                                                        {"enter Pipe", "enter Score", "exit Score", "exit Pipe"}},
                                           PipePairCase{"GodMode", 1.5f, true, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// As a computer bird does on a pipe: it destroys itself, and something new is made.
TEST_F(Triggers, AHandlerDestroyingItsObjectAndMakingBodiesLeavesTheOthersConsistent) {
  GameObject* pipe = MakeStatic("Pipe", {0, 0, 0}, "Pipe", true);
  GameObject* gap = MakeStatic("Gap", {0.3f, 0, 0}, "Score", true);
  GameObject* bird = MakeBody("Bird", {0.1f, 0, 0}, RigidbodyType2D::Dynamic, 0);
  GameObject* ghost = nullptr;
  // The handler captures by reference, so bird and ghost must outlive the steps below. The tag
  // test lets only the pipe's contact destroy the bird and make the ghost.
  bird->GetComponent<ContactLog>()->onEnter = [&](Collider2D& other) {
    if (!other.CompareTag("Pipe")) return;
    engine.Destroy(bird);
    // Made far off at x 20, where its fall touches none of the other shapes.
    ghost = MakeBody("Ghost", {20, 0, 0}, RigidbodyType2D::Dynamic, 1, "Ghost");
  };
  // Several frames, so that the exits are delivered and the ghost has time to fall.
  engine.StepFrames(3);
  // Both were told of the bird, and both were told it left.
  EXPECT_EQ(LogOf(pipe), (Strings{"enter Player", "exit Player"}));
  // The bird overlapped the gap as well, so the gap needs its exit although the pipe's contact
  // caused the destruction.
  EXPECT_EQ(LogOf(gap), (Strings{"enter Player", "exit Player"}));
  ASSERT_NE(ghost, nullptr);
  EXPECT_LT(PositionOf(ghost).y, 0.0f) << "a body made inside a handler simulates from the next step";
}

TEST_F(Triggers, ExitsOfAChildColliderSwitchedOffInAHandlerReachTheBodyToo) {
  GameObject* bird = MakeObject("Bird", {0, 0, 0}, "Player");
  bird->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  GameObject* hitbox = engine.CreateObject("Hitbox", bird);
  auto* box = AddBox(*hitbox, {1, 1}, false);
  auto* log = bird->AddComponent<ContactLog>();
  // The collider is switched off while its own enter is being delivered. The log sits on the
  // body's object, so the exit has to find its way from the child to the parent.
  log->onEnter = [&](Collider2D& other) {
    if (other.CompareTag("Finish")) box->SetEnabled(false);
  };
  GameObject* finish = MakeStatic("Finish", {0, 0, 0}, "Finish", true);
  // One step must deliver both the enter and the exit that the handler causes.
  engine.Step();
  EXPECT_EQ(log->entries, (Strings{"enter Finish", "exit Finish"}));
  EXPECT_EQ(LogOf(finish), (Strings{"enter Untagged", "exit Untagged"}));
}

}  // namespace
}  // namespace tuvari::physics_test
