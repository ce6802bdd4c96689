/*
 * Drives single computer birds through flaps, trigger zones, scoring, death and release, with no
 * race built. MakeBird puts one into a scene holding little but a camera and a controller, either
 * dynamic under gravity or kinematic and carried by MoveTo. Tests then set the bird's fields
 * directly, step the engine and read the fields back. The zeroed fall of a flap shows at once,
 * while upward speed, zone contacts and tilt need steps, so the order of setting, stepping and
 * checking matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "tests/gameplay/rivals_fixture.h"

namespace tuvari::test {
namespace {

// One computer bird flying on its own (no race), its body dynamic under the
// play gravity, and trigger zones to move it through.
class ComputerBirdTest : public RivalsTest {
 protected:
  void SetUp() override {
    Load("Sky", [this] {
      MakeCamera();
      MakeController(Enums::GameTypes::Rivals);
    });
  }
  // The template's body is kinematic, so with flying false the bird hangs where it is put until a
  // test moves it. With flying true it gets the dynamic body and gravity scale of 8 that Play()
  // also gives.
  AI& MakeBird(Vector2 at, bool flying = true) {
    GameObject* bird = engine.Instantiate(BirdTemplate(), {at.x, at.y, 0});
    AI& ai = *bird->GetComponent<AI>();
    if (flying) {
      ai._Rigidbody->SetBodyType(RigidbodyType2D::Dynamic);
      ai._Rigidbody->SetGravityScale(8);
    }
    return ai;
  }
  // Moves a kinematic bird and runs the physics step that reports what it now touches.
  void MoveTo(AI& bird, Vector2 at) {
    bird.GetTransform().SetPosition({at.x, at.y, 0});
    engine.StepFrames(2);
  }
  // A flap sets the wait to its full cooldown; the exact comparison works because both users read
  // it straight after the call, before stepping a frame.
  static bool Flapped(const AI& bird) { return bird._TimeBetweenJumps == AI::kFlapCooldown; }
};

struct FlapCase {
  // Ends up in the generated test name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  bool willDieAbove;
  DeathType deathType;
  float y;
  bool stopped;
  AI::CameFrom source;
  bool flaps;
};

// Together the rows give the precedence. noMoreJumping stops even a forced flap with a TopPipe
// death. TopPipe lifts both other limits. Without it, height 14.5 blocks autopilot and forced
// flaps alike, while _WillDieAbove blocks only the autopilot.
const FlapCase kFlaps[] = {
    {"Autopilot", false, DeathType::None, 3, false, AI::CameFrom::FromUpdate, true},
    {"WillDieAboveHoldsTheAutopilot", true, DeathType::None, 3, false, AI::CameFrom::FromUpdate, false},
    {"WillDieAboveLetsAForcedFlapThrough", true, DeathType::None, 3, false, AI::CameFrom::AlmostHitPipe, true},
    {"TopPipeLiftsWillDieAbove", true, DeathType::TopPipe, 3, false, AI::CameFrom::FromUpdate, true},
    {"AboveTheCeiling", false, DeathType::BottomPipe, 14.5f, false, AI::CameFrom::FromUpdate, false},
    {"AboveTheCeilingForced", false, DeathType::None, 14.5f, false, AI::CameFrom::AlmostHitPipe, false},
    {"TopPipeLiftsTheCeiling", false, DeathType::TopPipe, 14.5f, false, AI::CameFrom::FromUpdate, true},
    {"KnockedOut", false, DeathType::TopPipe, 3, true, AI::CameFrom::AlmostHitPipe, false},
};

class FlapRules : public ComputerBirdTest, public ::testing::WithParamInterface<FlapCase> {};

TEST_P(FlapRules, DecideWhetherTheBirdFlaps) {
  const FlapCase& c = GetParam();
  AI& bird = MakeBird({0, c.y});
  bird._WillDieAbove = c.willDieAbove;
  bird._DeathType = c.deathType;
  bird.noMoreJumping = c.stopped;
  // Nonzero on both axes, so a flap (2, 0) differs from no flap (2, -5) and a lost horizontal
  // speed would show too.
  bird._Rigidbody->SetVelocity({2, -5});
  bird.Flap(c.source);
  EXPECT_EQ(Flapped(bird), c.flaps);
  // A flap zeroes the fall and keeps the horizontal speed.
  EXPECT_EQ(bird._Rigidbody->GetVelocity(), c.flaps ? Vector2(2, 0) : Vector2(2, -5));
}

INSTANTIATE_TEST_SUITE_P(Rules, FlapRules, ::testing::ValuesIn(kFlaps),
                         [](const ::testing::TestParamInfo<FlapCase>& info) { return info.param.name; });

TEST_F(ComputerBirdTest, TheAutopilotFlapsBelowItsTargetAndHoversAroundIt) {
  AI& bird = MakeBird({0, 0});
  bird.pipeY = {30, 6};
  // Start values outside the expected range, so the first sampled height replaces both.
  float lowest = 100, highest = -100;
  engine.StepSeconds(1);  // climbs there
  for (int i = 0; i < 120; ++i) {
    engine.Step();
    const float y = bird.GetTransform().GetPosition().y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
  }
  // The second part of pipeY is the target height, here 6, so the bird must stay between 3.5 and
  // 10.5 for all 120 frames.
  EXPECT_GT(lowest, 6 - 2.5f);
  EXPECT_LT(highest, 6 + 4.5f);
  EXPECT_EQ(bird.GetTransform().GetPosition().x, 0);  // no horizontal motion of its own
}

TEST_F(ComputerBirdTest, ASpreadBirdOrOneInANoJumpZoneOnlyFalls) {
  AI& spread = MakeBird({-4, 0});
  spread.spread = true;
  // Both targets lie well above the birds, so a bird free to flap would climb instead of fall.
  spread.pipeY = {0, 10};
  AI& held = MakeBird({4, 0});
  held.pipeY = {0, 10};
  // Tall enough to keep the falling bird inside for the whole half second, and narrow enough to
  // miss the spread bird at x -4.
  GameObject* zone = MakeTrigger(Tags::NoJump, {4, 0}, {3, 40});
  engine.StepSeconds(0.5);
  EXPECT_LT(spread.GetTransform().GetPosition().y, -5);
  EXPECT_LT(held.GetTransform().GetPosition().y, -5);
  EXPECT_TRUE(held.nojump);
  // Out of the zone it flies again.
  engine.Destroy(zone);
  engine.StepFrames(3);
  EXPECT_FALSE(held.nojump);
  engine.StepSeconds(1);
  EXPECT_GT(held.GetTransform().GetPosition().y, 5);
}

TEST_F(ComputerBirdTest, AForceJumpZoneFlapsABirdThatWouldNeverFlapOnItsOwn) {
  AI& bird = MakeBird({0, 0});
  // Holds back the autopilot but not a forced flap, so any upward speed later in this test comes
  // from the zone.
  bird._WillDieAbove = true;
  bird.pipeY = {0, 10};
  engine.StepFrames(10);
  EXPECT_LT(bird._Rigidbody->GetVelocity().y, 0);
  // Placed at the bird's present height, since it has already fallen for ten frames and would miss
  // a zone at its start.
  MakeTrigger(Tags::ForceJump, {0, bird.GetTransform().GetPosition().y}, {3, 3});
  engine.StepFrames(3);
  EXPECT_GT(bird._Rigidbody->GetVelocity().y, 0);
}

TEST_F(ComputerBirdTest, TheJumpForceScalesTheFlap) {
  AI& strong = MakeBird({-4, 0});
  AI& weak = MakeBird({4, 0});
  strong._AIJumpForce = 1.1f;
  weak._AIJumpForce = 0.95f;
  strong.Flap(AI::CameFrom::FromUpdate);
  weak.Flap(AI::CameFrom::FromUpdate);
  engine.StepFrames(2);  // one physics step of 0.02 s: 1110 x force x 0.02 per unit of mass
  // Gravity pulls both birds equally and cancels in the difference, leaving 1110 x (1.1 - 0.95) x
  // 0.02 = 3.33.
  EXPECT_NEAR(strong._Rigidbody->GetVelocity().y - weak._Rigidbody->GetVelocity().y, 1110 * 0.15f * 0.02f, 0.05f);
}

TEST_F(ComputerBirdTest, EachBirdTakesTheNextSharedSortingNumbersWhenItWakes) {
  AI& first = MakeBird({0, 0});
  AI& second = MakeBird({0, 0});
  auto orderOf = [](AI& bird, int child) {
    return bird.GetTransform().GetChild(child)->GetGameObject().GetComponent<SpriteRenderer>()->GetSortingOrder();
  };
  // The shared counter rises by one per bird, not per sprite, so the first bird's second child and
  // the second bird's first child both get 145. The fixed numbers need the counter to be at its
  // starting value when the test begins.
  EXPECT_EQ(orderOf(first, 0), 144);
  EXPECT_EQ(orderOf(first, 1), 145);
  EXPECT_EQ(orderOf(second, 0), 145);
  EXPECT_EQ(orderOf(second, 1), 146);
  EXPECT_EQ(AI::order, 145);
}

TEST_F(ComputerBirdTest, ItTiltsTowardThreeDegreesPerUnitOfVerticalSpeed) {
  AI& bird = MakeBird({0, 0}, false);
  bird._Rigidbody->SetVelocity({0, 10});
  engine.Step();
  // The target is 3 x 10 = 30 degrees, and one frame covers a share of 5 x the frame time of the
  // way from 0. The kinematic body keeps its speed of 10, so the target stays put while the tilt
  // closes in on it.
  EXPECT_NEAR(bird.GetTransform().GetEulerAngles().z, 30 * 5 * Time::DeltaTime(), 0.05f);
  engine.StepSeconds(2);
  EXPECT_NEAR(bird.GetTransform().GetEulerAngles().z, 30, 0.5f);
}

TEST_F(ComputerBirdTest, APipeDestroysTheBirdEvenWhileItsTargetAdvanceIsPending) {
  AI& bird = MakeBird({0, 0}, false);
  bird.yPositions = {{10, 4}};
  // Taken while the bird exists, because the reference must not be used once the pipe has
  // destroyed it; the handle then tests false.
  Handle<AI> alive(&bird);
  MakeTrigger(Tags::Score, {3, 0}, {0.5f, 12});
  MakeTrigger(Tags::Pipe, {6, 0}, {2, 12});
  MoveTo(bird, {3, 0});
  EXPECT_TRUE(bird.scored);
  MoveTo(bird, {6, 0});
  EXPECT_FALSE(alive);
  engine.StepSeconds(0.6);  // the advance was linked to the bird and goes with it
  EXPECT_FALSE(alive);
}

TEST_F(ComputerBirdTest, EachOpeningAdvancesTheTargetOnceHalfASecondLaterOnRealTime) {
  AI& bird = MakeBird({0, 0}, false);
  bird.pipeY = {1, 1};
  bird.yPositions = {{20, 5}, {30, -2}};
  MakeTrigger(Tags::Score, {3, 0}, {0.5f, 12});
  MakeTrigger(Tags::Score, {3, 0}, {0.5f, 12});  // entered twice without leaving
  MoveTo(bird, {3, 0});
  MoveTo(bird, {0, 0});
  // The zone overlaps the bird again within the half second, yet the index below must be 1 and one
  // target must remain queued.
  MoveTo(bird, {3, 0});  // and once more before the advance
  EXPECT_EQ(bird.pipeY, Vector2(1, 1));
  Time::SetTimeScale(0);  // the advance runs on real time
  engine.StepSeconds(0.5);
  Time::SetTimeScale(1);
  EXPECT_EQ(bird.pipeY, Vector2(20, 5));
  EXPECT_EQ(bird.curPipeIndex, 1);
  EXPECT_EQ(bird.yPositions.size(), 1u);
  // The next opening (after leaving this one) takes the next target.
  MoveTo(bird, {0, 0});
  MoveTo(bird, {3, 0});
  // Slightly over the half second, as the wait begins only when a physics step reports the
  // contact.
  engine.StepSeconds(0.55);
  EXPECT_EQ(bird.pipeY, Vector2(30, -2));
  // With the queue empty the last target stays; the pass still counts.
  MoveTo(bird, {0, 0});
  MoveTo(bird, {3, 0});
  engine.StepSeconds(0.55);
  EXPECT_EQ(bird.pipeY, Vector2(30, -2));
  // Three passes give index 3 although only two targets were queued; previndex trails by one.
  EXPECT_EQ(bird.curPipeIndex, 3);
  EXPECT_EQ(bird.previndex, 2);
}

TEST_F(ComputerBirdTest, AKnockOutStopsTheFlapsOrGivesOneLastUncheckedFlap) {
  AI& bird = MakeBird({0, 20});
  int lastFlaps = 0;
  for (int i = 0; i < 500; ++i) {
    // DoDeath may have set this in the round before, which would hide the outcome of the next one.
    bird.noMoreJumping = false;
    bird._Rigidbody->SetVelocity({0, -10});
    bird.DoDeath();
    // Above the ceiling, yet the last flap goes through.
    if (bird._Rigidbody->GetVelocity().y == 0) {
      ++lastFlaps;
      EXPECT_FALSE(bird.noMoreJumping);
    } else {
      EXPECT_TRUE(bird.noMoreJumping);
    }
  }
  // The bounds fit a chance of about one in five: 500 x 0.2 = 100, with a standard deviation near
  // 9, so 30 either way is over three deviations.
  EXPECT_GT(lastFlaps, 70);
  EXPECT_LT(lastFlaps, 130);
  AI& stopped = MakeBird({4, 0});
  stopped.noMoreJumping = true;
  stopped.pipeY = {0, 100};
  stopped._Rigidbody->SetVelocity({0, -10});
  engine.StepFrames(5);
  EXPECT_LT(stopped._Rigidbody->GetVelocity().y, -10);  // it only falls
}

TEST_F(ComputerBirdTest, AReleaseWithNoPipeQueuedYetKeepsItsTarget) {
  AI& bird = MakeBird({0, 0}, false);
  bird.pipeY = {0, 7};
  // yPositions is still empty here, so Play() has no target to take and must leave pipeY alone.
  bird.Play();
  EXPECT_EQ(bird._Rigidbody->GetBodyType(), RigidbodyType2D::Dynamic);
  EXPECT_FLOAT_EQ(bird._Rigidbody->GetGravityScale(), 8);
  EXPECT_TRUE(Flapped(bird));
  EXPECT_EQ(bird.pipeY, Vector2(0, 7));
}

TEST_F(ComputerBirdTest, StopFreezesTheBody) {
  AI& bird = MakeBird({0, 0});
  // No frame has run since the bird was made, so its height is still exactly 0 and any fall would
  // break the equality below.
  bird.Stop();
  engine.StepSeconds(0.2);
  EXPECT_EQ(bird.GetTransform().GetPosition().y, 0);
}

TEST_F(ComputerBirdTest, BirdsOnALayerThatIgnoresItselfFlyThroughEachOtherAndStillMeetTheGround) {
  // Only BuildRace sets this rule in the fixture, and these tests do not call it. The boxes are
  // 1.5 wide and start 0.3 apart, so without it they would overlap and be pushed sideways.
  PhysicsSystem::Of(engine).IgnoreLayerCollision(kBirdLayer, kBirdLayer);
  std::vector<AI*> birds;
  for (int i = 0; i < 3; ++i) {
    AI& bird = *engine.Instantiate(BirdTemplate(), {0.3f * static_cast<float>(i), 0, 0})->GetComponent<AI>();
    bird._Rigidbody->SetBodyType(RigidbodyType2D::Dynamic);
    bird._Rigidbody->SetGravityScale(8);
    bird.pipeY = {0, 2};
    birds.push_back(&bird);
  }
  // The top face is at -11.41 + 1.6 = -9.81. A bird 1.1 tall therefore rests at -9.81 + 0.55 =
  // -9.26, and all three reach that height only if they do not stack.
  MakeObstacle({0, -9.81f - 1.6f}, {40, 3.2f});
  engine.StepSeconds(1);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(birds[static_cast<size_t>(i)]->GetTransform().GetPosition().x, 0.3f * i, 1e-4f);
  for (AI* bird : birds) {
    // Otherwise the autopilot would flap back up toward height 2 instead of letting the bird land.
    bird->noMoreJumping = true;
    bird->GetTransform().SetPosition({bird->GetTransform().GetPosition().x, -8, 0});
  }
  engine.StepSeconds(1);
  for (AI* bird : birds) EXPECT_NEAR(bird->GetTransform().GetPosition().y, -9.81f + 0.55f, 0.1f);
}

}  // namespace
}  // namespace tuvari::test
