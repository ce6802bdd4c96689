/*
 * Checks how changes to bodies, colliders and transforms reach the physics world, judged by
 * contact logs, positions and velocities. The InsideZone tests begin with one trigger contact
 * already made, while the BodyState tests build their own scenes. Where a contact ends through a
 * switch on the object, the log is read before any further step, because the exit is expected at
 * once. New contacts and movement need a step first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/engine/physics/physics_test_support.h"

namespace tuvari::physics_test {
namespace {

using BodyState = PhysicsTest;

// A bird resting inside a trigger zone, both logging.
class InsideZone : public PhysicsTest {
 protected:
  // Gravity scale 0 keeps the bird where it is put, so contacts end through what a test does and
  // not through falling.
  GameObject* bird = MakeBody("Bird", {0, 0, 0}, RigidbodyType2D::Dynamic, 0);
  GameObject* zone = MakeStatic("Zone", {0, 0, 0}, "Score", true);

  // One step makes the contact, and each side logs the other's tag. The tests below count on both
  // logs starting with exactly this entry.
  void SetUp() override {
    engine.Step();
    ASSERT_EQ(LogOf(bird), Strings{"enter Score"});
    ASSERT_EQ(LogOf(zone), Strings{"enter Player"});
  }
};

TEST_F(InsideZone, NotSimulatedFreezesSendsExitsAndComesBack) {
  // Set before the freeze to find out whether the velocity survives it.
  BodyOf(bird).SetVelocity({0, -3});
  BodyOf(bird).SetSimulated(false);
  // The exits go out at once, to both parties.
  EXPECT_EQ(LogOf(bird), (Strings{"enter Score", "exit Score"}));
  EXPECT_EQ(LogOf(zone), (Strings{"enter Player", "exit Player"}));
  const Vector3 frozen = PositionOf(bird);
  engine.StepFrames(20);
  EXPECT_EQ(PositionOf(bird), frozen);
  EXPECT_FALSE(BodyOf(bird).IsInWorld());
  EXPECT_EQ(LogOf(bird).size(), 2u) << "no contacts while not simulated";

  BodyOf(bird).SetSimulated(true);
  engine.Step();
  EXPECT_EQ(LogOf(bird).back(), "enter Score");
  // One step of 0.02 s at 3 units/s moves the bird 0.06 down. With the velocity lost it would
  // still be at frozen.y.
  EXPECT_NEAR(PositionOf(bird).y, frozen.y - 3 * 0.02f, 1e-4) << "the velocity was kept";
}

TEST_F(InsideZone, DeactivatingTheBirdEndsItsContactsAndReactivatingRestoresThem) {
  bird->SetActive(false);
  EXPECT_EQ(LogOf(bird), Strings{"enter Score"}) << "an inactive object hears nothing";
  EXPECT_EQ(LogOf(zone), (Strings{"enter Player", "exit Player"}));
  engine.StepFrames(5);
  EXPECT_EQ(LogOf(zone).size(), 2u);

  bird->SetActive(true);
  engine.Step();
  // Two enters in a row are right here: the bird was inactive when the exit went out, so just the
  // zone heard it.
  EXPECT_EQ(LogOf(bird), (Strings{"enter Score", "enter Score"}));
  EXPECT_EQ(LogOf(zone), (Strings{"enter Player", "exit Player", "enter Player"}));
}

TEST_F(InsideZone, DisablingTheColliderSendsExitsToBothAtOnce) {
  // Unlike deactivation, this leaves the object active, so the bird hears its own exit as well.
  bird->GetComponent<Collider2D>()->SetEnabled(false);
  EXPECT_EQ(LogOf(bird), (Strings{"enter Score", "exit Score"}));
  EXPECT_EQ(LogOf(zone), (Strings{"enter Player", "exit Player"}));
  engine.StepFrames(5);
  EXPECT_EQ(LogOf(bird).size(), 2u);
}

TEST_F(InsideZone, DestroyingTheBirdSendsOneExitWithAReadableCollider) {
  std::string exitedTag;
  // Reads the tag inside the handler, which shows that the collider of an object being destroyed
  // can still be used there. The result goes to a local of the test that outlives the steps.
  struct ExitTag : Component {
    std::string* out = nullptr;
    void OnTriggerExit2D(Collider2D& other) override { *out = other.GetTag(); }
  };
  zone->AddComponent<ExitTag>()->out = &exitedTag;
  engine.Destroy(bird);
  engine.StepFrames(3);  // the memory goes at the end of the first frame
  // Exactly one exit, although both the destruction and the later release of the object could each
  // have caused one.
  EXPECT_EQ(LogOf(zone), (Strings{"enter Player", "exit Player"}));
  EXPECT_EQ(exitedTag, "Player");
}

TEST_F(InsideZone, DestroyingTheZoneTellsTheBird) {
  engine.Destroy(zone);
  engine.StepFrames(2);
  EXPECT_EQ(LogOf(bird), (Strings{"enter Score", "exit Score"}));
}

TEST_F(InsideZone, ResizingAColliderKeepsItsContact) {
  // At 2 by 3 and shifted by 0.1 the zone still covers the bird. A shape rebuilt as if new would
  // log an extra exit and enter.
  zone->GetComponent<BoxCollider2D>()->SetSize({2, 3});
  zone->GetComponent<BoxCollider2D>()->SetOffset({0.1f, 0});
  engine.StepFrames(3);
  EXPECT_EQ(LogOf(bird), Strings{"enter Score"});
  // The zone now starts at x 9, far from the bird's edge at 0.5, so this change must end the
  // contact.
  zone->GetComponent<BoxCollider2D>()->SetOffset({10, 0});
  engine.Step();
  EXPECT_EQ(LogOf(bird), (Strings{"enter Score", "exit Score"}));
}

TEST_F(InsideZone, AHandlerSwitchingItsColliderOffStillLetsTheOtherSideSeeEnterBeforeExit) {
  GameObject* finish = MakeStatic("Finish", {0.3f, 0, 0}, "Finish", true);
  // Switches the collider off while the enter is still being handed out. That ends the new contact
  // and the older one with the zone, yet the finish must get its enter before its exit.
  bird->GetComponent<ContactLog>()->onEnter = [&](Collider2D& other) {
    if (other.CompareTag("Finish")) bird->GetComponent<Collider2D>()->SetEnabled(false);
  };
  engine.Step();
  EXPECT_EQ(LogOf(finish), (Strings{"enter Player", "exit Player"}));
  EXPECT_EQ(LogOf(zone), (Strings{"enter Player", "exit Player"}));
  // The bird's own exits come in the order its contacts were made.
  EXPECT_EQ(LogOf(bird), (Strings{"enter Score", "enter Finish", "exit Score", "exit Finish"}));
}

TEST_F(BodyState, DestroyingOnlyTheBodyLeavesAStaticCollider) {
  GameObject* bird = MakeBody("Bird", {0, 0, 0}, RigidbodyType2D::Dynamic, 1);
  engine.StepFrames(5);
  ASSERT_LT(PositionOf(bird).y, 0.0f);
  // Destroys the component, not the object, so the collider stays behind without a body.
  engine.Destroy(&BodyOf(bird));
  engine.Step();
  const Vector3 stopped = PositionOf(bird);
  // The pipe has the moving body here, since the bird no longer has one. In 30 frames, or 0.6 s,
  // it goes from x 3 to -3 and so passes the bird completely, giving both an enter and an exit.
  GameObject* pipe = MakeBody("Pipe", {3, stopped.y, 0}, RigidbodyType2D::Dynamic, 0, "Pipe", true);
  BodyOf(pipe).SetVelocity({-10, 0});
  engine.StepFrames(30);
  EXPECT_EQ(PositionOf(bird), stopped);
  EXPECT_EQ(bird->GetComponent<Collider2D>()->GetAttachedRigidbody(), nullptr);
  EXPECT_EQ(LogOf(bird), (Strings{"enter Pipe", "exit Pipe"})) << "the static collider still takes part";
}

TEST_F(BodyState, RestingBodiesStayAwakeForScriptedMovers) {
  // The bird's lower edge is at -0.49 and the ground's top at -0.5, so it lands almost at once and
  // then rests for nearly the whole five seconds.
  GameObject* bird = MakeBody("Bird", {0, 0.01f, 0}, RigidbodyType2D::Dynamic, 8);
  MakeStatic("Ground", {0, -1, 0}, "Obstacle", false, {20, 1});
  engine.StepSeconds(5);
  EXPECT_TRUE(BodyOf(bird).IsAwake());
  // A pipe moved by its transform onto the resting bird still finds it.
  GameObject* pipe = MakeStatic("Pipe", {5, 0, 0}, "Pipe", true);
  // From x 5 at 5 units/s the pipe is on the bird after one second. It has not left again, so no
  // exit is expected.
  pipe->AddComponent<ScriptedMover>()->velocity = {-5, 0};
  engine.StepSeconds(1);
  EXPECT_EQ(LogOf(bird), (Strings{"hit Obstacle", "enter Pipe"}));
}

TEST_F(BodyState, AngularVelocityIsInDegreesAndTurnsTheTransform) {
  GameObject* wheel = MakeBody("Wheel", {1, 2, 7}, RigidbodyType2D::Dynamic, 0);
  Rigidbody2D& body = BodyOf(wheel);
  // Without drag the speed stays at 90 degrees/s, which makes exactly a quarter turn in one
  // second.
  body.SetAngularDrag(0);
  body.SetAngularVelocity(90);
  EXPECT_NEAR(body.GetAngularVelocity(), 90, 1e-3);
  engine.StepSeconds(1);
  EXPECT_NEAR(wheel->GetTransform().GetEulerAngles().z, 90, 1e-2);
  EXPECT_NEAR(body.GetRotation(), 90, 1e-2);
  EXPECT_EQ(PositionOf(wheel), Vector3(1, 2, 7)) << "turning in place; z kept";
}

TEST_F(BodyState, TorqueTurnsAFreeBodyAndNotAFixedOne) {
  GameObject* free = MakeBody("Free", {0, 0, 0}, RigidbodyType2D::Dynamic, 0);
  GameObject* fixed = MakeBody("Fixed", {5, 0, 0}, RigidbodyType2D::Dynamic, 0);
  BodyOf(fixed).SetFixedRotation(true);
  for (GameObject* o : {free, fixed}) BodyOf(o).AddTorque(10);
  // The last factor expected below is one step of angular drag at 0.05: 1.2 rad/s is 68.75
  // degrees/s, and the drag leaves about 68.69.
  engine.Step();
  // A unit box of mass 1 has inertia 1/6: 10 N m for 0.02 s gives 1.2 rad/s.
  EXPECT_NEAR(BodyOf(free).GetAngularVelocity(), 1.2f * 57.29578f * (1 / (1 + 0.02f * 0.05f)), 0.1);
  EXPECT_EQ(BodyOf(fixed).GetAngularVelocity(), 0.0f);
  EXPECT_EQ(fixed->GetTransform().GetEulerAngles().z, 0.0f);
}

TEST_F(BodyState, ScriptedTransformChangesArePushedBeforeTheStep) {
  GameObject* bird = MakeBody("Bird", {0, 0, 3}, RigidbodyType2D::Dynamic, 1);
  bird->GetTransform().SetLocalEulerAngles({0, 0, 25});
  engine.StepFrames(10);
  bird->GetTransform().SetPosition({4, 10, 3});
  // Read before the step, as the expected height adds this step's gravity to it. After ten steps
  // it is about -1.96; one more makes it -2.16, and 0.02 s at that speed puts the bird near 9.957.
  const float speed = BodyOf(bird).GetVelocity().y;
  engine.Step();
  EXPECT_NEAR(PositionOf(bird).x, 4, 1e-5);
  EXPECT_NEAR(PositionOf(bird).y, 10 + (speed - 9.81f * 0.02f) * 0.02f, 1e-4) << "teleported, velocity kept";
  EXPECT_EQ(PositionOf(bird).z, 3.0f);
  EXPECT_NEAR(BodyOf(bird).GetRotation(), 25, 1e-4);
  EXPECT_NEAR(bird->GetTransform().GetEulerAngles().z, 25, 1e-4);
}

TEST_F(BodyState, KinematicBodiesIgnoreGravityAndForcesButKeepTheirVelocity) {
  GameObject* bird = MakeBody("Bird", {0, 0, 0}, RigidbodyType2D::Dynamic, 8);
  engine.StepFrames(5);
  const Vector2 speed = BodyOf(bird).GetVelocity();
  BodyOf(bird).SetIsKinematic(true);
  // Applied while kinematic, this must neither act now nor be kept for later.
  BodyOf(bird).AddForce({0, 1110});
  engine.StepFrames(5);
  EXPECT_NEAR(BodyOf(bird).GetVelocity().y, speed.y, 1e-5);
  BodyOf(bird).SetIsKinematic(false);
  engine.Step();
  // Gravity lowers the speed by about 1.57 in one step. A stored force of 1110 on mass 1 would
  // instead add 22.2 upwards and fail this check.
  EXPECT_LT(BodyOf(bird).GetVelocity().y, speed.y);
  EXPECT_EQ(BodyOf(bird).GetMass(), 1.0f);
}

TEST_F(BodyState, ThinCollidersTouchNothingAndDoNotBreakTheWorld) {
  GameObject* bird = MakeBody("Bird", {0, 0, 0}, RigidbodyType2D::Dynamic, 0);
  // A box of width 0 has no area, so it must make no contact even though it lies across the bird.
  GameObject* flat = MakeStatic("Flat", {0, 0, 0}, "Pipe", true, {0, 1});
  engine.StepFrames(3);
  EXPECT_EQ(LogOf(bird), Strings{});
  // Giving the box an area must bring its shape into the world without it being created again.
  flat->GetComponent<BoxCollider2D>()->SetSize({1, 1});
  engine.Step();
  EXPECT_EQ(LogOf(bird), Strings{"enter Pipe"});
}

TEST_F(BodyState, ScaledAndRotatedCollidersUseTheirWorldShape) {
  GameObject* bird = MakeBody("Bird", {0, 0, 0}, RigidbodyType2D::Dynamic, 0);
  GameObject* pipe = MakeStatic("Pipe", {3, 0, 0}, "Pipe", true);
  engine.Step();
  ASSERT_EQ(LogOf(bird), Strings{});
  pipe->GetTransform().SetLocalScale({5, 1, 1});  // now reaches from x 0.5 to 5.5
  engine.Step();
  EXPECT_EQ(LogOf(bird), Strings{"enter Pipe"});
  // Upright, the pipe spans x 2.5 to 3.5 and no longer reaches the bird's edge at 0.5.
  pipe->GetTransform().SetLocalEulerAngles({0, 0, 90});  // now upright at x 3
  engine.Step();
  EXPECT_EQ(LogOf(bird), (Strings{"enter Pipe", "exit Pipe"}));
  // The bounds follow the world axes, so the quarter turn swaps the scaled width of 5 with the
  // height of 1.
  const Rect bounds = pipe->GetComponent<Collider2D>()->GetBounds();
  EXPECT_NEAR(bounds.width, 1, 1e-4);
  EXPECT_NEAR(bounds.height, 5, 1e-4);
}

// A collider keeps its shape while nothing that places it has changed; each of
// these changes must still reach the world. The zone at x 3 is out of reach
// until the change, made once three frames have passed.
TEST_F(BodyState, AKeptShapeFollowsEveryChangeOfWhatPlacesItOnItsBody) {
  // The lambdas below capture these two by reference, so in each round they act on the objects
  // that the loop has just made.
  GameObject* holder = nullptr;
  GameObject* bird = nullptr;
  auto rest = [](GameObject* o) { o->AddComponent<Rigidbody2D>()->SetGravityScale(0); };
  auto fly = [](GameObject* o) {
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetVelocity({10, 0});
  };
  auto childHitbox = [&] {
    GameObject* hitbox = engine.CreateObject("Hitbox", bird);
    hitbox->SetTag("Player");
    AddBox(*hitbox, {1, 1}, false);
  };
  // setUp builds a scene that must stay out of the zone's reach, and change is the one thing that
  // should bring a contact. zoneSees is the zone's whole log afterwards.
  const struct {
    const char* name;
    std::function<void()> setUp;
    std::function<void()> change;
    Strings zoneSees;
  } cases[] = {
      {"a child hitbox moves on its resting body",
       [&] {
         rest(bird);
         childHitbox();
       },
       [&] { bird->GetTransform().Find("Hitbox")->SetLocalPosition({3, 0, 0}); }, {"enter Player"}},
      {"a holder scales the resting body's object",
       [&] {
         // Scaling the holder by 7 later stretches the unit box to x -3.5 to 3.5, past the zone's
         // near edge at 2.5, though the bird itself is not touched.
         bird->GetTransform().SetParent(&holder->GetTransform());
         rest(bird);
         AddBox(*bird, {1, 1}, false);
       },
       [&] { holder->GetTransform().SetLocalScale({7, 1, 1}); }, {"enter Player"}},
      {"a static box gets a flying body", [&] { AddBox(*bird, {1, 1}, false); }, [&] { fly(bird); },
       {"enter Player", "exit Player"}},
      {"a static box goes under a flying body",
       [&] {
         // The holder is already moving while the box is still static at x 0, so the box must
         // start to follow it once it becomes a child.
         fly(holder);
         AddBox(*bird, {1, 1}, false);
       },
       [&] { bird->GetTransform().SetParent(&holder->GetTransform(), true); }, {"enter Player", "exit Player"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    holder = MakeObject("Holder", {0, 0, 0}, "Untagged");
    bird = MakeObject("Bird", {0, 0, 0}, "Player");
    GameObject* zone = MakeStatic("Zone", {3, 0, 0}, "Score", true);
    c.setUp();
    engine.StepFrames(3);
    ASSERT_EQ(LogOf(zone), Strings{});
    c.change();
    // At 10 units/s this covers 6 units. A flying box overlaps the zone from x 2 to 4 and is past
    // it by the end, hence the exit; the resting bodies stay in contact.
    engine.StepSeconds(0.6);
    EXPECT_EQ(LogOf(zone), c.zoneSees);
    // Done after the log check, since destroying the objects can send exits too. The step
    // completes the removal, so the next case starts with an empty scene.
    for (GameObject* o : {holder, bird, zone}) engine.Destroy(o);
    engine.Step();
  }
}

}  // namespace
}  // namespace tuvari::physics_test
