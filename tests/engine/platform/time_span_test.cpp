/*
 * Checks that the text form, component getters and arithmetic of TimeSpan agree with one another.
 * Expected values are mostly spans built through the factories, so a wrong factory shows up in the
 * parsing tests as well. The tests share no state and can run in any order.
 */
#include "engine/platform/time_span.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tuvari {
namespace {

TEST(TimeSpanTest, ConstantFormBothWays) {
  // One tick prints as 0.0000001 s; the day and fraction fields appear only when they are not
  // zero. FromParts(-1, -2, 0, 0) sums to -26 hours, printed as one sign over 1 day 2 hours.
  const struct {
    TimeSpan span;
    const char* text;
  } cases[] = {
      {TimeSpan::FromHours(48), "2.00:00:00"},
      {TimeSpan::FromHours(24), "1.00:00:00"},
      {TimeSpan::Zero(), "00:00:00"},
      {TimeSpan::FromSeconds(-1), "-00:00:01"},
      {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
      {TimeSpan(1), "00:00:00.0000001"},
      {TimeSpan::FromParts(3, 4, 5, 6, 7), "3.04:05:06.0070000"},
      {TimeSpan::FromParts(-1, -2, 0, 0), "-1.02:00:00"},
      {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
      {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.span.ToString(), c.text);
    std::optional<TimeSpan> back = TimeSpan::Parse(c.text);
    ASSERT_TRUE(back.has_value()) << c.text;
    EXPECT_EQ(*back, c.span) << c.text;
  }
}

TEST(TimeSpanTest, ParseAcceptsShortForms) {
  // Two fields are hours and minutes, so 1:30 is 90 minutes, while a lone number counts days.
  EXPECT_EQ(TimeSpan::Parse("1:30"), TimeSpan::FromMinutes(90));
  EXPECT_EQ(TimeSpan::Parse("5"), TimeSpan::FromDays(5));
  EXPECT_EQ(TimeSpan::Parse(" 2.00:00:00 "), TimeSpan::FromDays(2));
  EXPECT_EQ(TimeSpan::Parse("00:00:00.5"), TimeSpan::FromMilliseconds(500));
  EXPECT_EQ(TimeSpan::Parse("-1:00:00"), TimeSpan::FromHours(-1));
}

TEST(TimeSpanTest, ParseReportsFailure) {
  // Fields don't carry when parsed: 1:60 and 24:00:00 fail instead of rolling over. Eight fraction
  // digits are finer than a tick, and 10675200 days is one day more than MaxValue holds.
  for (const char* text : {"", " ", "abc", "1:60", "24:00:00", "00:00:60", "1.2.3", "00:00:00.12345678", "1:2:3:4",
                           "-", "1:", "10675200.00:00:00", "1:00 x", "+1:00"}) {
    EXPECT_FALSE(TimeSpan::Parse(text).has_value()) << text;
  }
}

TEST(TimeSpanTest, ComponentsAndTotals) {
  TimeSpan span = TimeSpan::FromParts(0, 27, 5, 0);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 3);
  EXPECT_EQ(span.Minutes(), 5);
  EXPECT_NEAR(span.TotalHours(), 27.0833333, 1e-6);
  TimeSpan negative = TimeSpan::FromMinutes(-90);
  // Parts truncate toward zero and share the span's sign: -90 minutes is -1 hour and -30 minutes,
  // not -2 hours and +30.
  EXPECT_EQ(negative.Hours(), -1);
  EXPECT_EQ(negative.Minutes(), -30);
  EXPECT_EQ(negative.Duration(), TimeSpan::FromMinutes(90));
  EXPECT_EQ(TimeSpan::FromSeconds(0.0004), TimeSpan::Zero());  // whole milliseconds
  EXPECT_EQ(TimeSpan::FromSeconds(0.0005), TimeSpan::FromMilliseconds(1));
}

TEST(TimeSpanTest, ArithmeticSaturates) {
  EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
  // MinValue lies one tick further from zero than MaxValue, so its negation doesn't fit and has to
  // clamp.
  EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::MinValue().Duration(), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromSeconds(1e30), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromDays(-1e30), TimeSpan::MinValue());
  EXPECT_EQ(TimeSpan::FromDays(std::nan("")), TimeSpan::Zero());
}

}  // namespace
}  // namespace tuvari
