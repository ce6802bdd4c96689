/*
 * Checks that pairs of layers set to ignore each other produce neither collisions nor trigger
 * messages, for dynamic and kinematic bodies. The rule is set on the fixture's PhysicsSystem or
 * through the static Physics2D calls, which act on the same engine. The tests then step the engine
 * and read the contact logs. Changing a layer or lifting a rule while shapes already overlap must
 * take effect in later steps without any movement.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/physics/physics2d.h"
#include "engine/platform/log.h"
#include "tests/engine/physics/physics_test_support.h"

namespace tuvari::physics_test {
namespace {

constexpr int kBirdLayer = 8;

struct FlockCase {
  bool ignoreBirds;
};

// GoogleTest finds this overload by its name and uses it to print the parameter in messages.
void PrintTo(const FlockCase& c, std::ostream* out) { *out << (c.ignoreBirds ? "ignored" : "colliding"); }

class Flock : public PhysicsTest, public ::testing::WithParamInterface<FlockCase> {};

// Ten birds start on top of each other and fall onto the ground.
TEST_P(Flock, BirdsOnTheBirdLayerIgnoreEachOtherButNotTheGround) {
  PhysicsSystem::Of(engine).IgnoreLayerCollision(kBirdLayer, kBirdLayer, GetParam().ignoreBirds);
  std::vector<GameObject*> birds;
  for (int i = 0; i < 10; ++i) {
    // All ten share one position, so without the rule they overlap fully from the first step.
    GameObject* bird = MakeBody("Bird", {0, 2, 0}, RigidbodyType2D::Dynamic, 8, "Bird");
    bird->SetLayer(kBirdLayer);
    birds.push_back(bird);
  }
  MakeStatic("Ground", {0, -1, 0}, "Obstacle", false, {40, 1});
  engine.StepSeconds(1.5);

  if (!GetParam().ignoreBirds) {
    // Control: the same flock without the rule pushes itself apart and reports it.
    int birdHits = 0;
    // The comparison counts as 1 or 0, so this sums the matching entries over the whole flock.
    for (GameObject* bird : birds)
      for (const std::string& e : LogOf(bird)) birdHits += e == "hit Bird";
    EXPECT_GT(birdHits, 0);
    EXPECT_NE(PositionOf(birds[0]), PositionOf(birds[9]));
    return;
  }
  for (GameObject* bird : birds) {
    // A single entry in 1.5 s also shows that a bird lying on the ground does not report it again.
    EXPECT_EQ(LogOf(bird), Strings{"hit Obstacle"});
    EXPECT_EQ(PositionOf(bird), PositionOf(birds[0])) << "nothing pushed the birds apart";
  }
  // The ground's top is at -1 + 0.5 = -0.5, and a bird of height 1 rests half a unit above it, at
  // 0.
  EXPECT_NEAR(PositionOf(birds[0]).y, 0, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Rule, Flock, ::testing::Values(FlockCase{true}, FlockCase{false}),
                         [](const auto& info) { return info.param.ignoreBirds ? "Ignored" : "Colliding"; });

using Layers = PhysicsTest;

TEST_F(Layers, IgnoredLayersSendNoTriggers) {
  PhysicsSystem::Of(engine).IgnoreLayerCollision(kBirdLayer, 9);
  GameObject* bird = MakeBody("Bird", {0, 0, 0}, RigidbodyType2D::Dynamic, 0);
  bird->SetLayer(kBirdLayer);
  GameObject* zone = MakeStatic("Zone", {0, 0, 0}, "NoJump", true);
  zone->SetLayer(9);
  engine.StepFrames(5);
  EXPECT_EQ(LogOf(bird), Strings{});

  // Moving the zone to another layer at run time lets the contact happen.
  zone->SetLayer(0);
  // Neither object has moved, so the new layer alone must bring about the contact.
  engine.StepFrames(3);
  EXPECT_EQ(LogOf(bird), Strings{"enter NoJump"});
}

TEST_F(Layers, KinematicOverlapsFollowTheLayerRule) {
  PhysicsSystem::Of(engine).IgnoreLayerCollision(kBirdLayer, kBirdLayer);
  // The boxes are 1 wide and 0.2 apart, so they overlap throughout and only the layer rule keeps
  // the logs empty.
  GameObject* a = MakeBody("A", {0, 0, 0}, RigidbodyType2D::Kinematic, 0, "Bird", true);
  GameObject* b = MakeBody("B", {0.2f, 0, 0}, RigidbodyType2D::Kinematic, 0, "Bird", true);
  a->SetLayer(kBirdLayer);
  b->SetLayer(kBirdLayer);
  engine.StepFrames(5);
  EXPECT_EQ(LogOf(a), Strings{});
  EXPECT_EQ(LogOf(b), Strings{});

  PhysicsSystem::Of(engine).IgnoreLayerCollision(kBirdLayer, kBirdLayer, false);
  engine.Step();
  EXPECT_EQ(LogOf(a), Strings{"enter Bird"});
  EXPECT_EQ(LogOf(b), Strings{"enter Bird"});
}

TEST_F(Layers, FacadeWorksOnTheCurrentEngineAndRejectsBadLayers) {
  Physics2D::IgnoreLayerCollision(3, 4);
  // Set as (3, 4) and read as (4, 3): the order of the layers does not matter.
  EXPECT_TRUE(PhysicsSystem::Of(engine).GetIgnoreLayerCollision(4, 3));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 3));
  Physics2D::IgnoreLayerCollision(3, 4, false);
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 4));

  // Emptied first, so that the last entry can only come from the call below.
  Log::ClearHistory();
  Physics2D::IgnoreLayerCollision(3, 32);
  ASSERT_FALSE(Log::History().empty());
  EXPECT_EQ(Log::History().back().type, LogType::Warning);
  // Layer 32 is refused with a warning, and asking about it answers false.
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 32));

  Physics2D::SetGravity({0, -20});
  EXPECT_EQ(Physics2D::Gravity(), Vector2(0, -20));
}

}  // namespace
}  // namespace tuvari::physics_test
