/*
 * Checks the free helpers of EngineHelper through tables of inputs and expected results, plus two
 * tests that touch engine state. The angle and vector tests are pure arithmetic and need no setup.
 * The sprite test reads the shared log history, and the touch test owns an Engine, because a press
 * has meaning only relative to the frame being stepped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/input/input_system.h"
#include "engine/platform/log.h"
#include "foundation/engine_helper.h"

namespace tuvari::test {
namespace {

using namespace EngineHelper;

TEST(EngineHelperTest, WrappedAnglesAndTheRightFacingHalf) {
  // Results lie in [0, 360): 360 comes back as 0, and -450 needs two added turns to reach 270.
  const std::pair<float, float> wraps[] = {{0, 0},       {360, 0},        {370, 10},    {-90, 270},
                                           {-450, 270},  {270.5f, 270.5f}, {720.25f, 0.25f}, {-360, 0}};
  for (const auto& [deg, wrapped] : wraps) EXPECT_NEAR(WrapDeg(deg), wrapped, 1e-4f) << deg;

  // The right half includes 90 but not 270, so 90 passes and 90.01 fails, while 270 fails and
  // 270.5 passes. Whole turns make no difference: 630 answers as 270 does, and -271 as 89 does.
  const std::pair<float, bool> facing[] = {{0, true},      {90, true},    {270.5f, true}, {180, false},
                                           {-90, false},   {90.01f, false}, {270, false},  {359, true},
                                           {-30, true},    {450, true},   {630, false},   {-269, false},
                                           {-271, true}};
  for (const auto& [deg, right] : facing) EXPECT_EQ(CheckDirectionRightByDeg(deg), right) << deg;
  // Ordered comparisons with NaN are false, and the expected answer is false too.
  EXPECT_FALSE(CheckDirectionRightByDeg(std::numeric_limits<float>::quiet_NaN()));
}

// Degrees in and out for readability; the helper works on radians.
TEST(EngineHelperTest, AngleLerpTakesTheShorterWayAndClampsT) {
  struct Case {
    float from, to, t, expected;
  };
  const Case cases[] = {
      {350, 10, 0.5f, 360},   // across zero, up
      {10, 350, 0.5f, 0},     // across zero, down
      {0, 180, 0.5f, 90},     // exactly half way round goes up
      {0, 190, 0.5f, -85},    // past half way: the other way
      {0, 90, 2, 90},         // t above 1
      {30, 90, -1, 30},       // t below 0
      {-720, 45, 1, -675},    // whole turns are not undone
  };
  for (const Case& c : cases) {
    // From 0 to 190 the shorter way is 170 degrees down, so half of it gives -85. From -720 to 45
    // the turn is 45 up, which ends at -675.
    const float result = LerpAngleAsRad(c.from * Mathf::Deg2Rad, c.to * Mathf::Deg2Rad, c.t) * Mathf::Rad2Deg;
    EXPECT_NEAR(result, c.expected, 1e-3f) << c.from << " -> " << c.to << " at " << c.t;
  }
}

TEST(EngineHelperTest, VectorsOfAnglesAndUniformVectors) {
  const Vector2 up = DegTo2(90);
  EXPECT_NEAR(up.x, 0, 1e-6f);
  EXPECT_NEAR(up.y, 1, 1e-6f);
  const Vector2 back = RadTo2(Mathf::PI);
  EXPECT_NEAR(back.x, -1, 1e-6f);
  EXPECT_NEAR(back.y, 0, 1e-6f);
  EXPECT_EQ(Uniform2(3), Vector2(3, 3));
  EXPECT_EQ(Uniform3(-2), Vector3(-2, -2, -2));
}

TEST(EngineHelperTest, AMissingSpriteIsLoggedAndAbsent) {
  // The history outlives a single test, so it is emptied before the entries are counted.
  Log::ClearHistory();
  EXPECT_NE(LoadSprite("bird"), nullptr);
  EXPECT_TRUE(Log::History().empty());
  EXPECT_EQ(LoadSprite("art/no_such_sprite"), nullptr);
  ASSERT_EQ(Log::History().size(), 1u);
  EXPECT_EQ(Log::History()[0].type, LogType::Error);
  EXPECT_EQ(Log::History()[0].message, "sprite not found: art/no_such_sprite");
}

TEST(EngineHelperTest, ATouchIsThePressOfThisFrame) {
  Engine engine;
  auto& input = engine.AddSystem<InputSystem>();
  engine.Step();
  EXPECT_FALSE(HasTouch());
  // A queued pointer event is seen by the next Step, so the query is made after stepping.
  input.QueuePointer(PointerPhase::Down, {10, 10});
  engine.Step();
  EXPECT_TRUE(HasTouch());
  engine.Step();
  EXPECT_FALSE(HasTouch());  // held, not pressed again
}

}  // namespace
}  // namespace tuvari::test
