/*
 * Checks how a flap moves a body, against a small model of the motion and against literal values.
 * Flap clears the velocity and adds a force that takes effect in the next physics step, so the
 * tests call it first and then step the engine. Frames last one fixed step unless a test changes
 * the clock, so one engine.Step matches one Motion::Step. Other tests cover mass, impulses, and
 * settings made while the object is inactive.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_test_support.h"

namespace tuvari::physics_test {
namespace {

constexpr double kStep = 0.02;
constexpr double kGravity = -9.81;
constexpr float kBirdGravityScale = 8;
constexpr float kFlapForce = 1110;

// The integration the bird's motion is specified by, in double precision:
// semi-implicit Euler without damping.
struct Motion {
  double y = 0, v = 0;
  // The speed is updated first and the new speed moves the height. From rest with a flap, mass 1
  // and scale 8, v becomes (1110 - 78.48) * 0.02 = 20.6304 and y rises by 0.412608; the other
  // order would leave y unchanged in that step.
  void Step(double force, double mass, double gravityScale) {
    v += (kGravity * gravityScale + force / mass) * kStep;
    y += v * kStep;
  }
};

// Without clearing the velocity first, the jump would depend on how fast the bird was falling.
void Flap(Rigidbody2D& body) {
  body.SetVelocity({0, 0});
  body.AddForce({0, kFlapForce});
}

using FlapTuning = PhysicsTest;

// The model and the literal rows rest on these values: a step of 0.02 s, mass 1 and no drag.
TEST_F(FlapTuning, EngineStepWorldGravityAndBodyDefaults) {
  EXPECT_FLOAT_EQ(engine.GetTime().fixedDeltaTime, 0.02f);
  EXPECT_EQ(PhysicsSystem::Of(engine).GetGravity(), Vector2(0, -9.81f));
  GameObject* o = MakeBody("Bird", {}, RigidbodyType2D::Dynamic, 1, "Player", false, {3, 2});
  const Rigidbody2D& body = BodyOf(o);
  EXPECT_EQ(body.GetMass(), 1.0f) << "mass does not follow the collider's area";
  EXPECT_EQ(body.GetDrag(), 0.0f);
  EXPECT_TRUE(body.IsSimulated());
  EXPECT_EQ(body.GetBodyType(), RigidbodyType2D::Dynamic);
}

TEST_F(FlapTuning, AFlapRisesThenFallsStepByStep) {
  GameObject* bird = MakeBody("Bird", {0, 0, 5}, RigidbodyType2D::Dynamic, kBirdGravityScale);
  Rigidbody2D& body = BodyOf(bird);
  Motion expected;
  engine.Step();  // one step of free fall before the tap
  expected.Step(0, 1, kBirdGravityScale);
  ASSERT_NEAR(PositionOf(bird).y, expected.y, 1e-5);

  Flap(body);  // as the bird's per-frame step does on a tap
  // Only the speed is reset, as Flap does; the height lost in the first step stays in the model.
  expected.v = 0;
  for (int step = 1; step <= 60; ++step) {
    engine.Step();
    expected.Step(step == 1 ? kFlapForce : 0, 1, kBirdGravityScale);
    ASSERT_NEAR(PositionOf(bird).y, expected.y, 1e-3) << "step " << step;
    ASSERT_NEAR(body.GetVelocity().y, expected.v, 1e-3) << "step " << step;
    EXPECT_EQ(PositionOf(bird).x, 0.0f);
    EXPECT_EQ(PositionOf(bird).z, 5.0f) << "the physics keeps the object's z";
  }
}

// The same curve as literal values, so that a change of the tuning shows.
TEST_F(FlapTuning, PinnedHeightsAndSpeedsAfterAFlap) {
  struct Row {
    int step;
    double y, v;
  };
  const Row rows[] = {
      {1, 0.381216, 20.6304},    // 1110 / 1 * 0.02 - 9.81 * 8 * 0.02
      {2, 0.762432, 19.0608},    //
      {14, 2.888448, 0.2256},    // the top of the jump
      {15, 2.861568, -1.344},    // falling again
      {30, -1.308672, -24.888},  //
  };
  GameObject* bird = MakeBody("Bird", {}, RigidbodyType2D::Dynamic, kBirdGravityScale);
  // This step of free fall is part of the table: it lowers the bird by 0.031392, so row 1 is
  // 0.412608 - 0.031392 = 0.381216.
  engine.Step();
  Flap(BodyOf(bird));
  int step = 0;
  for (const Row& row : rows) {
    // The engine only runs forward, so the rows must be sorted by step.
    while (step < row.step) {
      engine.Step();
      ++step;
    }
    EXPECT_NEAR(PositionOf(bird).y, row.y, 1e-3) << "step " << row.step;
    EXPECT_NEAR(BodyOf(bird).GetVelocity().y, row.v, 1e-3) << "step " << row.step;
  }
}

TEST_F(FlapTuning, FlapSpeedFollowsMassAndGravityScale) {
  struct Case {
    float mass, gravityScale;
  };
  for (const Case c : {Case{1, 8}, Case{2, 8}, Case{1, 0}, Case{0.5f, 3}}) {
    GameObject* bird = MakeBody("Bird", {}, RigidbodyType2D::Dynamic, c.gravityScale);
    BodyOf(bird).SetMass(c.mass);
    Flap(BodyOf(bird));
    engine.Step();
    // Mass divides the force but not gravity: mass 2 at scale 8 gives (555 - 78.48) * 0.02 =
    // 9.5304.
    const double expected = (kFlapForce / c.mass + kGravity * c.gravityScale) * kStep;
    EXPECT_NEAR(BodyOf(bird).GetVelocity().y, expected, 1e-3) << "mass " << c.mass << " scale " << c.gravityScale;
    // Each bird starts at the origin, so the old one must be gone before the next is made or the
    // two would collide.
    engine.Destroy(bird);
    engine.Step();
  }
}

TEST_F(FlapTuning, ContinuousForceActsDuringOneStepOnly) {
  GameObject* bird = MakeBody("Bird", {}, RigidbodyType2D::Dynamic, 0);
  BodyOf(bird).AddForce({0, kFlapForce});
  engine.StepFrames(5);
  EXPECT_NEAR(BodyOf(bird).GetVelocity().y, kFlapForce * kStep, 1e-4);

  // A frame of two and a half steps: only the first step gets the force.
  static_cast<SimulatedClock&>(engine.GetClock()).SetFrameSeconds(0.05);
  BodyOf(bird).AddForce({0, kFlapForce});
  engine.Step();
  // Each force adds 1110 * 0.02 = 22.2, so two give 44.4. Had the second acted in both steps of
  // the long frame, the speed would be 66.6.
  EXPECT_NEAR(BodyOf(bird).GetVelocity().y, 2 * kFlapForce * kStep, 1e-4);
}

TEST_F(FlapTuning, ImpulseChangesTheVelocityAtOnce) {
  GameObject* bird = MakeBody("Bird", {}, RigidbodyType2D::Dynamic, 0);
  BodyOf(bird).SetMass(2);
  BodyOf(bird).AddForce({4, 10}, ForceMode2D::Impulse);
  // Read without a step in between: (4, 10) / 2 = (2, 5).
  EXPECT_EQ(BodyOf(bird).GetVelocity(), Vector2(2, 5));
}

TEST_F(FlapTuning, SettingsMadeBeforeTheBodyWakesApplyWhenItDoes) {
  GameObject* bird = MakeObject("Bird", {}, "Player");
  // Switched off before the body is added, so the calls below reach a body that has not woken yet.
  // Its velocity and force must both be kept for the first step.
  bird->SetActive(false);
  auto* body = bird->AddComponent<Rigidbody2D>();
  body->SetGravityScale(0);
  body->SetVelocity({1, 2});
  body->AddForce({0, kFlapForce});
  bird->SetActive(true);
  engine.Step();
  EXPECT_NEAR(body->GetVelocity().x, 1, 1e-5);
  EXPECT_NEAR(body->GetVelocity().y, 2 + kFlapForce * kStep, 1e-4);
}

}  // namespace
}  // namespace tuvari::physics_test
