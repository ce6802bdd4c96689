/*
 * Checks collisions between solid bodies: who is told, what the hit data says and which body types
 * take part. The scenes mostly drop a unit box from y 2 onto a ground whose top is at -0.5, a fall
 * of 2 units, and then read the logs, hits and positions.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_test_support.h"

namespace tuvari::physics_test {
namespace {

using Collisions = PhysicsTest;

// Freezes its body on the first hit of an "Obstacle", as the player bird does.
class FreezeOnObstacle : public Component {
 protected:
  // Changes the body type from inside the collision callback, so the switch must work while
  // contacts are being reported.
  void OnCollisionEnter2D(Collision2D& collision) override {
    if (collision.CompareTag("Obstacle")) GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
  }
};

TEST_F(Collisions, ABirdFallingOnTheGroundReachesBothParties) {
  GameObject* bird = MakeBody("Bird", {0, 2, 0}, RigidbodyType2D::Dynamic, 8);
  GameObject* ground = MakeStatic("Ground", {0, -1, 0}, "Obstacle", false, {20, 1});
  engine.StepSeconds(1);

  EXPECT_EQ(LogOf(bird), Strings{"hit Obstacle"});
  EXPECT_EQ(LogOf(ground), Strings{"hit Player"});
  const Hit& own = bird->GetComponent<ContactLog>()->hits.at(0);
  EXPECT_EQ(own.collider, ground->GetComponent<Collider2D>());
  EXPECT_EQ(own.ownCollider, bird->GetComponent<Collider2D>());
  EXPECT_EQ(own.rigidbody, nullptr) << "the ground has no body";
  EXPECT_EQ(own.ownRigidbody, &BodyOf(bird));
  EXPECT_GE(own.contactCount, 1);
  EXPECT_NEAR(own.normal.y, 1, 1e-4) << "points from the ground towards the bird";
  // Falling about 2 units at 78.48 units/s^2: some 17 units/s when it lands.
  EXPECT_GT(own.relativeVelocity.y, 15);
  // The speed is the root of 2 * 78.48 * 2, about 17.7, so 15 to 19 leaves room for the fixed
  // step.
  EXPECT_LT(own.relativeVelocity.y, 19);

  const Hit& theirs = ground->GetComponent<ContactLog>()->hits.at(0);
  EXPECT_EQ(theirs.rigidbody, &BodyOf(bird));
  EXPECT_NEAR(theirs.normal.y, -1, 1e-4);
  // Each side gets the hit from its own point of view, so normal and relative velocity are
  // mirrored.
  EXPECT_NEAR(theirs.relativeVelocity.y, -own.relativeVelocity.y, 1e-4);
  EXPECT_NEAR(PositionOf(bird).y, 0, 0.05) << "the bird rests on the ground";
}

TEST_F(Collisions, SwitchingToStaticOnTheHitFreezesTheBird) {
  GameObject* bird = MakeBody("Bird", {0, 2, 0}, RigidbodyType2D::Dynamic, 8);
  bird->AddComponent<FreezeOnObstacle>();
  MakeStatic("Ground", {0, -1, 0}, "Obstacle", false, {20, 1});
  engine.StepSeconds(1);
  ASSERT_EQ(BodyOf(bird).GetBodyType(), RigidbodyType2D::Static);
  const Vector3 frozen = PositionOf(bird);
  // A static body must drop both the velocity and the force; either one taking effect would move
  // the bird off its frozen position.
  BodyOf(bird).SetVelocity({0, 5});
  BodyOf(bird).AddForce({0, 1110});
  engine.StepSeconds(1);
  EXPECT_EQ(PositionOf(bird), frozen);
  EXPECT_EQ(BodyOf(bird).GetVelocity(), Vector2(0, 0));
  EXPECT_EQ(LogOf(bird), Strings{"hit Obstacle"});
}

TEST_F(Collisions, AStaticBodyMadeDynamicStartsFalling) {
  GameObject* bird = MakeBody("Bird", {0, 5, 0}, RigidbodyType2D::Static, 1);
  engine.StepSeconds(0.5);
  EXPECT_EQ(PositionOf(bird).y, 5.0f);
  BodyOf(bird).SetBodyType(RigidbodyType2D::Dynamic);
  engine.StepSeconds(0.5);
  // Half a second of free fall covers about 1.2 units, from 5 to roughly 3.8.
  EXPECT_LT(PositionOf(bird).y, 4.0f);
  EXPECT_EQ(BodyOf(bird).GetMass(), 1.0f);
}

TEST_F(Collisions, TriggerGroundSendsNoCollision) {
  GameObject* bird = MakeBody("Bird", {0, 2, 0}, RigidbodyType2D::Dynamic, 8);
  MakeStatic("Ground", {0, -1, 0}, "Obstacle", true, {20, 1});
  engine.StepSeconds(1);
  // In one second the bird falls some 39 units, well past the ground, so the exit is logged too.
  EXPECT_EQ(LogOf(bird), (Strings{"enter Obstacle", "exit Obstacle"})) << "it falls through";
}

TEST_F(Collisions, TwoNonDynamicSolidsNeverCollide) {
  GameObject* mover = MakeBody("Mover", {-3, 0, 0}, RigidbodyType2D::Kinematic, 0);
  // At 5 units/s the mover goes from x -3 to 2, straight through the wall at 0, without being
  // stopped or reported.
  BodyOf(mover).SetVelocity({5, 0});
  GameObject* wall = MakeStatic("Wall", {0, 0, 0}, "Obstacle", false);
  engine.StepSeconds(1);
  EXPECT_EQ(LogOf(mover), Strings{});
  EXPECT_EQ(LogOf(wall), Strings{});
  EXPECT_NEAR(PositionOf(mover).x, 2, 1e-3) << "kinematic velocity moves the transform";
}

}  // namespace
}  // namespace tuvari::physics_test
