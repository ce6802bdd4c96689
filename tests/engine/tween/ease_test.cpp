/*
 * Checks easing curves at a few points worked out by hand and, for the whole range of the enum,
 * their end points and clamping. The Back curves are meant to leave the range 0 to 1, so no test
 * bounds the values in between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/ease.h"

namespace tuvari::test {
namespace {

TEST(EaseTest, KnownPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InSine, 0.5f, 0.2928932f},    {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InOutBack, 0.75f, 1.0996818f}, {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InExpo, 0.5f, 0.03125f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Eases::Evaluate(c.ease, c.t), c.expected, 1e-5f) << Eases::Name(c.ease) << " at " << c.t;
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneAndClampsItsInput) {
  // Relies on the enumerators being consecutive from Linear to InOutBounce; a curve declared after
  // the last one would not be covered.
  for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const Ease ease = static_cast<Ease>(i);
    // The tolerance is strict on purpose: the bare formula 2^(10(t - 1)) for InExpo gives about
    // 0.00098 at 0 and would fail.
    EXPECT_NEAR(Eases::Evaluate(ease, 0), 0, 1e-6f) << Eases::Name(ease);
    EXPECT_NEAR(Eases::Evaluate(ease, 1), 1, 1e-6f) << Eases::Name(ease);
    EXPECT_EQ(Eases::Evaluate(ease, -2), Eases::Evaluate(ease, 0)) << Eases::Name(ease);
    EXPECT_EQ(Eases::Evaluate(ease, 3), Eases::Evaluate(ease, 1)) << Eases::Name(ease);
  }
  EXPECT_STREQ(Eases::Name(Ease::OutBack), "OutBack");
}

}  // namespace
}  // namespace tuvari::test
