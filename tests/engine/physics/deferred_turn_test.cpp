/*
 * Runs the same scenes with deferred turns switched off and on and expects the same contacts and
 * body state from both. Two Flock objects, each with its own engine, differ only in that flag, and
 * Fly records their state frame by frame for comparison. The TurnedBar tests take the flag as a
 * parameter: Turn writes an angle to the transform, a step may leave that turn waiting while
 * nothing is near, and a nearby shape, a change to the body or switching deferral off must bring
 * it into effect. WaitingTurns shows whether a turn is still held back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "tests/engine/physics/physics_test_support.h"
#include "tests/support/body_checksum.h"

namespace tuvari::physics_test {
namespace {

constexpr int kBirdLayer = 8;

// Tilts its object with its body's vertical speed each frame, as the birds'
// autopilot does; flaps whenever it sinks below its height, until knocked out.
class TiltingFlapper : public Component {
 public:
  float height = 0;
  // Far beyond the length of a run, so a bird that is not given another time keeps flapping.
  float knockedOutAt = 1e9f;  // s

 protected:
  // Zeroing the vertical speed before adding the force starts each flap from the same state. The
  // test for a speed at or below zero keeps a rising bird from flapping again. After the knockout
  // only the tilting goes on.
  void Update() override {
    Rigidbody2D& body = *GetComponent<Rigidbody2D>();
    const bool flies = Time::GameTime() < knockedOutAt;
    if (flies && GetTransform().GetPosition().y < height && body.GetVelocity().y <= 0) {
      body.SetVelocity({body.GetVelocity().x, 0});
      body.AddForce({0, 1110});
    }
    Vector3 euler = GetTransform().GetEulerAngles();
    // The target is 3 degrees per unit of vertical speed, and a frame of 1/60 s closes 5/60 of the
    // gap: at speed 10 a level bird aims for 30 degrees and first turns by 2.5. This steady change
    // of angle supplies the turns under test.
    euler.z = Mathf::LerpAngle(euler.z, body.GetVelocity().y * 3, 5 * Time::DeltaTime());
    GetTransform().SetEulerAngles(euler);
  }
};

// A flock of tilting birds (ignoring each other) flying through scripted pipe
// pairs with score gates, and falling onto the ground once knocked out.
class Flock {
 public:
  explicit Flock(bool deferredTurns) {
    PhysicsSystem& physics = PhysicsSystem::Of(engine);
    physics.SetDeferredTurns(deferredTurns);
    physics.IgnoreLayerCollision(kBirdLayer, kBirdLayer);
    for (int i = 0; i < 12; ++i) AddBird(i);
    // Places pairs at x 6, 13.5, 21 and 28.5 with centres at -1, 0, 1 and -1, so the birds meet
    // gaps at different heights.
    for (int i = 0; i < 4; ++i) AddPair(6.0f + 7.5f * static_cast<float>(i), static_cast<float>(i % 3) - 1);
    AddStatic("Ground", {0, -8, 0}, "Ground", false, {60, 2});
  }
  // Per frame: every body's and collider's state, and every contact logged.
  std::vector<uint64_t> Fly(double seconds) {
    // The trace holds one checksum per frame, then one hash per bird. A difference among the last
    // twelve entries therefore lies in a contact log, and an earlier one points at the frame where
    // the runs parted.
    std::vector<uint64_t> trace;
    for (double t = 0; t < seconds; t += 0.02) {
      engine.Step();
      trace.push_back(testing::BodyChecksum::Of(engine));
      // Keeps the peak, because the count falls again whenever turns are taken and the value after
      // the last frame would say little.
      waited = std::max(waited, PhysicsSystem::Of(engine).WaitingTurns());
    }
    // Equal strings hash equally within one run of the program, which is enough to compare two
    // flocks here; the values are not fit for storing.
    for (GameObject* bird : birds) trace.push_back(std::hash<std::string>{}(Log(bird)));
    return trace;
  }
  std::string AllContacts() const {
    std::string all;
    // The bar between birds keeps an entry that moved from one bird to the next from giving the
    // same text.
    for (GameObject* bird : birds) all += Log(bird) + "|";
    return all;
  }

  // Frames of 1/60 s are shorter than the fixed step of 0.02 s, so some frames change an angle
  // without a physics step.
  Engine engine{std::make_unique<SimulatedClock>(1.0 / 60)};
  std::vector<GameObject*> birds;
  int waited = 0;

 private:
  static std::string Log(GameObject* bird) {
    std::string log;
    for (const std::string& entry : bird->GetComponent<ContactLog>()->entries) log += entry + ",";
    return log;
  }
  GameObject* AddStatic(const std::string& name, Vector3 at, const std::string& tag, bool trigger, Vector2 size) {
    GameObject* o = engine.CreateObject(name);
    o->SetTag(tag);
    o->GetTransform().SetPosition(at);
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return o;
  }
  void AddBird(int i) {
    GameObject* bird = engine.CreateObject("Bird" + std::to_string(i));
    bird->SetTag("Player");
    bird->SetLayer(kBirdLayer);
    bird->GetTransform().SetPosition({-3 + 0.3f * static_cast<float>(i), 1 + 0.4f * static_cast<float>(i % 5), 0});
    // Scaled, the box is about 0.74 by 0.54, while neighbours start 0.3 apart in x. The birds
    // overlap from the start, which is why their layer must ignore itself.
    bird->GetTransform().SetLocalScale({0.495f, 0.495f, 0.495f});
    auto* body = bird->AddComponent<Rigidbody2D>();
    // Contacts cannot turn the body, so its angle comes from what TiltingFlapper writes to the
    // transform.
    body->SetFixedRotation(true);
    body->SetGravityScale(8);
    auto* box = bird->AddComponent<BoxCollider2D>();
    box->SetSize({1.5f, 1.1f});
    // One whose centre of mass is off its origin: its position depends on its angle.
    if (i == 5) box->SetOffset({0.4f, 0.1f});
    bird->AddComponent<ContactLog>();
    auto* flapper = bird->AddComponent<TiltingFlapper>();
    flapper->height = static_cast<float>(i % 4) - 1.5f;
    // Birds 0, 3, 6 and 9 get the times 1.5, 2.7, 3.9 and 5.1 s.
    if (i % 3 == 0) flapper->knockedOutAt = 1.5f + 0.4f * static_cast<float>(i);
    birds.push_back(bird);
  }
  void AddPair(float x, float centre) {
    GameObject* pair = engine.CreateObject("Pair");
    pair->GetTransform().SetPosition({x, centre, 0});
    pair->AddComponent<ScriptedMover>()->velocity = {-7.95f, 0};
    for (float side : {1.0f, -1.0f}) {
      // A half is 24 tall and centred 15 from the middle, so its inner edge lies 3 away. The
      // opening is 6 high, just the height of the gate.
      GameObject* half = AddStatic("Half", {x, centre + side * 15, 0}, "Pipe", true, {2.6f, 24});
      half->GetTransform().SetParent(&pair->GetTransform(), true);
    }
    GameObject* gate = AddStatic("Gate", {x, centre, 0}, "Score", true, {0.5f, 6});
    gate->GetTransform().SetParent(&pair->GetTransform(), true);
  }
};

TEST(DeferredTurns, AFlockRunsToTheBitAsWithEveryTurnPushed) {
  Flock pushed(false);
  Flock deferred(true);
  const std::vector<uint64_t> expected = pushed.Fly(6);
  EXPECT_EQ(deferred.Fly(6), expected);
  // Compares the contacts as text too, so that a failure shows readable entries and not only
  // hashes.
  EXPECT_EQ(deferred.AllContacts(), pushed.AllContacts());
  EXPECT_EQ(pushed.waited, 0);
  // More than half of the twelve birds must have waited at once; otherwise the equal traces could
  // merely mean that nothing was deferred.
  EXPECT_GT(deferred.waited, 6) << "most turns wait while the flock is clear of the pipes";
  // The run meets everything a turn could change: gates, pipes and the ground.
  const std::string contacts = pushed.AllContacts();
  for (const char* met : {"enter Score", "enter Pipe", "hit Ground"})
    EXPECT_NE(contacts.find(met), std::string::npos) << met;
}

// A long thin bar whose far end reaches a trigger only once the bar is turned
// by 30 degrees.
class TurnedBar : public PhysicsTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The zone starts far away and three frames pass, so each test begins with a settled bar that
  // touches nothing.
  void SetUp() override {
    PhysicsSystem::Of(engine).SetDeferredTurns(GetParam());
    bar = MakeBody("Bar", {0, 0, 0}, RigidbodyType2D::Dynamic, 0, "Player", false, {4, 0.25f});
    BodyOf(bar).SetFixedRotation(true);
    zone = MakeStatic("Zone", {30, 30, 0}, "Score", true, {0.5f, 0.5f});
    engine.StepFrames(3);
  }
  void Turn() { bar->GetTransform().SetEulerAngles({0, 0, 30}); }
  // The zone covers x 1.05 to 1.55 and y 0.75 to 1.25. The level bar reaches only y 0.125, but at
  // 30 degrees its upper edge is at about y 0.9 where x is 1.3, inside the zone.
  void ZoneToTheTurnedEnd() { zone->GetTransform().SetPosition({1.3f, 1, 0}); }

  GameObject* bar = nullptr;
  GameObject* zone = nullptr;
};

TEST_P(TurnedBar, TouchesAtTheStepAfterItsTurnWhenTheTurnBringsItThere) {
  ZoneToTheTurnedEnd();
  engine.StepFrames(3);
  EXPECT_EQ(LogOf(bar), Strings{}) << "the straight bar passes under the zone";
  Turn();
  engine.Step();
  EXPECT_EQ(LogOf(bar), Strings{"enter Score"});
  EXPECT_EQ(PhysicsSystem::Of(engine).WaitingTurns(), 0);
}

TEST_P(TurnedBar, AWaitingTurnReadsAsTakenAndIsTakenWhenAShapeComesNear) {
  Turn();
  engine.StepFrames(2);
  // The two modes differ only in this count; the angle read next must be 30 in both.
  EXPECT_EQ(PhysicsSystem::Of(engine).WaitingTurns(), GetParam() ? 1 : 0);
  EXPECT_FLOAT_EQ(BodyOf(bar).GetRotation(), 30);
  ZoneToTheTurnedEnd();
  engine.Step();
  EXPECT_EQ(LogOf(bar), Strings{"enter Score"});
  EXPECT_EQ(PhysicsSystem::Of(engine).WaitingTurns(), 0);
}

// What may happen to a body while its turn waits; each takes the turn first.
struct WhileWaiting {
  const char* name;
  // Runs after the step that may leave the turn waiting and before the zone arrives.
  std::function<void(Rigidbody2D&)> change;
};

class TurnedBarChanges : public TurnedBar {};

TEST_P(TurnedBarChanges, ChangingTheBodyTakesTheTurnFirst) {
  const std::vector<WhileWaiting> changes = {
      {"Kinematic", [](Rigidbody2D& b) { b.SetBodyType(RigidbodyType2D::Kinematic); }},
      {"FreeRotation", [](Rigidbody2D& b) { b.SetFixedRotation(false); }},
      {"Spinning", [](Rigidbody2D& b) { b.SetAngularVelocity(0.001f); }},
      {"OffAndOn",
       [](Rigidbody2D& b) {
         b.SetSimulated(false);
         b.SetSimulated(true);
       }},
  };
  for (const WhileWaiting& c : changes) {
    SCOPED_TRACE(c.name);
    // All changes are tried on the same bar, so angle, body type, fixed rotation and spin are put
    // back before each round.
    bar->GetTransform().SetEulerAngles({0, 0, 0});
    zone->GetTransform().SetPosition({30, 30, 0});
    BodyOf(bar).SetBodyType(RigidbodyType2D::Dynamic);
    BodyOf(bar).SetFixedRotation(true);
    BodyOf(bar).SetAngularVelocity(0);
    engine.StepFrames(3);
    // Cleared only after the steps, because moving the zone away logs an exit from the round
    // before.
    LogOf(bar).clear();
    Turn();
    engine.Step();
    c.change(BodyOf(bar));
    ZoneToTheTurnedEnd();
    engine.Step();
    EXPECT_EQ(LogOf(bar), Strings{"enter Score"});
    // A tolerance is needed here, as a body left free or spinning may drift slightly during the
    // step.
    EXPECT_NEAR(BodyOf(bar).GetRotation(), 30, 0.01f);
  }
}

TEST_P(TurnedBar, SwitchingDeferralOffTakesEveryWaitingTurn) {
  Turn();
  engine.Step();
  PhysicsSystem::Of(engine).SetDeferredTurns(false);
  // The zone comes only after the switch, so the contact proves that the angle set earlier reached
  // the shape.
  ZoneToTheTurnedEnd();
  engine.Step();
  EXPECT_EQ(LogOf(bar), Strings{"enter Score"});
  EXPECT_EQ(PhysicsSystem::Of(engine).WaitingTurns(), 0);
}

TEST_P(TurnedBar, SwitchedOffNoTurnWaitsEvenClearOfEverything) {
  Turn();
  engine.Step();
  PhysicsSystem::Of(engine).SetDeferredTurns(false);
  engine.Step();
  EXPECT_EQ(PhysicsSystem::Of(engine).WaitingTurns(), 0);
  // A second turn, made after the switch, must go through at once as well, with no shape near to
  // force it.
  bar->GetTransform().SetEulerAngles({0, 0, 60});
  engine.Step();
  EXPECT_EQ(PhysicsSystem::Of(engine).WaitingTurns(), 0);
  EXPECT_FLOAT_EQ(BodyOf(bar).GetRotation(), 60);
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnedBar, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Deferred" : "Pushed"); });
INSTANTIATE_TEST_SUITE_P(Turns, TurnedBarChanges, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Deferred" : "Pushed"); });

}  // namespace
}  // namespace tuvari::physics_test
