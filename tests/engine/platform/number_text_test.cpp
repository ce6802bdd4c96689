/*
 * Checks number and composite text formatting with tables of value, format and exact expected
 * text. Doubles, floats and integers are tested apart because a pattern sees 15 digits of a
 * double, seven of a float and all of an integer. CompactScore is a helper of these tests that
 * puts K, M, B and T suffixes on top of NumberText::Format and shows how rounding behaves at the
 * unit boundaries. FormatText, tested last, places formatted arguments into a template.
 */
#include "engine/platform/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/culture_info.h"
#include "engine/platform/text_format.h"

namespace tuvari {
namespace {

// One row of a table. An empty format asks Format for the default text; the CompactScore table
// leaves the column empty because that helper picks its own formats.
struct DoubleCase {
  double value;
  const char* format;
  const char* expected;
};

// Doubles go to 15 significant digits first, then halves round away from zero.
TEST(NumberTextTest, DoubleFormatsRoundLikeTheOriginalRuntime) {
  // 2.675 is stored slightly below that decimal, so rounding the stored value directly gives 2.67.
  // Going to 15 digits first restores 2.675, and the half then moves away from zero to 2.68. In a
  // pattern 0 forces a digit and # leaves out one that is not needed, which is why 0 under "#.##"
  // is an empty text. G counts significant digits, so 1234567 under G3 becomes 1.23E+06.
  const DoubleCase cases[] = {
      {2.675, "0.##", "2.68"},        // printf("%.2f") gives 2.67
      {1.005, "0.##", "1.01"},
      {12.345, "0.##", "12.35"},
      {1.5, "0.##", "1.5"},
      {1, "0.##", "1"},
      {0, "0.##", "0"},
      {-1.5, "0.##", "-1.5"},
      {-0.001, "0.##", "0"},          // rounds to zero: no sign
      {0.005, "0.##", "0.01"},
      {0.004, "0.##", "0"},
      {999.999, "0.##", "1000"},      // the carry reaches the integer part
      {1234567.891, "0.##", "1234567.89"},
      {1.234567, "0.###", "1.235"},
      {1.2345, "0.###", "1.235"},
      {2.147483647, "0.###", "2.147"},
      {1.2345678, "0.###", "1.235"},
      {5, "0.###", "5"},
      {4.5, "00", "05"},
      {2.5, "00", "03"},
      {-5, "00", "-05"},
      {123, "00", "123"},
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {0, "#,##0.00", "0.00"},
      {0, "#.##", ""},
      {0.5, "#.##", ".5"},
      {12, "'#'0", "#12"},
      {999.5, "N0", "1,000"},
      {-1500, "N0", "-1,500"},
      {1234567, "N0", "1,234,567"},
      {0.5, "N0", "1"},
      {-0.5, "N0", "-1"},
      {-0.4, "N0", "0"},
      {2.5, "N0", "3"},
      {1e20, "N0", "100,000,000,000,000,000,000"},
      {1234.5678, "N2", "1,234.57"},
      {1.005, "N2", "1.01"},
      {-0.001, "N2", "0.00"},
      {12.5, "N3", "12.500"},
      {999.9999, "N3", "1,000.000"},
      {0.1 + 0.2, "N2", "0.30"},
      {1234.5, "N", "1,234.50"},
      {1234.5, "F1", "1234.5"},
      {2.675, "F2", "2.68"},
      {123.456, "G4", "123.5"},
      {1234567, "G3", "1.23E+06"},
  };
  for (const DoubleCase& c : cases) {
    EXPECT_EQ(NumberText::Format(c.value, c.format), c.expected) << c.value << " as " << c.format;
  }
}

// The default text is the shortest that reads back as the same value.
TEST(NumberTextTest, DefaultTextIsShortestRoundTrip) {
  // The type decides what is shortest: 1.99f needs only 1.99 as a float, but 1.9900000095367432
  // once widened to double. Negative zero keeps its sign here, whereas a pattern drops the sign of
  // a value that rounds to zero.
  const struct {
    float value;
    const char* expected;
  } floats[] = {
      {1.99f, "1.99"}, {2.5f, "2.5"},   {1.0f, "1"},         {0.1f, "0.1"},           {-0.0f, "-0"},
      {100.0f, "100"}, {16777216.0f, "16777216"}, {1e10f, "1E+10"}, {0.0001f, "0.0001"}, {1e-5f, "1E-05"},
      {3.4028235e38f, "3.4028235E+38"}, {-12.75f, "-12.75"},
  };
  for (const auto& c : floats) EXPECT_EQ(NumberText::Format(c.value), c.expected) << c.expected;

  const DoubleCase doubles[] = {
      {0.1 + 0.2, "", "0.30000000000000004"},
      {static_cast<double>(1.99f), "", "1.9900000095367432"},
      {123.456, "", "123.456"},
      {1e17, "", "1E+17"},
      {-60, "", "-60"},
      {1.5e-7, "R", "1.5E-07"},
      {1.7976931348623157e308, "G", "1.7976931348623157E+308"},
  };
  for (const DoubleCase& c : doubles) EXPECT_EQ(NumberText::Format(c.value, c.format), c.expected) << c.expected;
}

TEST(NumberTextTest, NonFiniteValuesUseTheCultureSymbols) {
  // The format has no say for these values: the symbol comes out the same under "N0", a pattern or
  // the default.
  EXPECT_EQ(NumberText::Format(std::numeric_limits<double>::quiet_NaN(), "N0"), "NaN");
  EXPECT_EQ(NumberText::Format(std::numeric_limits<double>::infinity()), "Infinity");
  EXPECT_EQ(NumberText::Format(-std::numeric_limits<float>::infinity(), "0.##"), "-Infinity");
}

TEST(NumberTextTest, FloatsUseSevenDigitsUnderPatterns) {
  EXPECT_EQ(NumberText::Format(1.99f, "0.##"), "1.99");
  EXPECT_EQ(NumberText::Format(2.675f, "0.##"), "2.68");
  EXPECT_EQ(NumberText::Format(12.7f, "N0"), "13");
  EXPECT_EQ(NumberText::Format(-0.9f, "N0"), "-1");
  // A float cannot hold 16777217 and stores 16777216; cut to seven digits that becomes 16777220.
  EXPECT_EQ(NumberText::Format(16777217.0f, "N0"), "16,777,220");  // seven digits
}

TEST(NumberTextTest, IntegersAreExact) {
  EXPECT_EQ(NumberText::Format(1234567, "N0"), "1,234,567");
  EXPECT_EQ(NumberText::Format(1234, "N2"), "1,234.00");
  // Beyond 2^53 a double skips integers, so a detour through double would change the last digits
  // here.
  EXPECT_EQ(NumberText::Format(std::numeric_limits<int64_t>::max(), "N0"), "9,223,372,036,854,775,807");
  EXPECT_EQ(NumberText::Format(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(NumberText::Format(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(NumberText::Format(5, "D3"), "005");
  // The pattern counts digits only and the sign is added in front, so -5 becomes -05.
  EXPECT_EQ(NumberText::Format(-5, "00"), "-05");
  EXPECT_EQ(NumberText::Format(7, "00"), "07");
  EXPECT_EQ(NumberText::Format(0, "N0"), "0");
  EXPECT_EQ(NumberText::Format(-1500, "N0"), "-1,500");
  EXPECT_EQ(NumberText::Format(2147483647, "G"), "2147483647");
}

TEST(NumberTextTest, CultureSeparatorsAreUsed) {
  // German swaps the separators: the point groups thousands and the comma marks the fraction.
  const NumberFormatInfo& german = CultureInfo::ForLocale("de_DE.UTF-8").numberFormat;
  EXPECT_EQ(NumberText::Format(1234.5, "N2", german), "1.234,50");
  EXPECT_EQ(NumberText::Format(2.675, "0.##", german), "2,68");
  EXPECT_EQ(NumberText::Format(1.5f, "", german), "1,5");
}

TEST(NumberTextTest, RoundingHelpers) {
  // The two roundings differ only on halves whose nearest even number lies toward zero: 2.5 gives
  // 2 or 3, while 3.5 gives 4 both ways.
  const struct {
    double value;
    double even;
    double away;
  } cases[] = {
      {2.5, 2, 3}, {3.5, 4, 4}, {-2.5, -2, -3}, {0.5, 0, 1}, {1.5, 2, 2}, {2.4, 2, 2}, {-2.6, -3, -3}, {7, 7, 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfToEven(c.value), c.even) << c.value;
    EXPECT_EQ(RoundHalfAwayFromZero(c.value), c.away) << c.value;
  }
  EXPECT_EQ(TruncateToInt32(12.7), 12);
  EXPECT_EQ(TruncateToInt32(-0.9), 0);
  // Out of range values clamp to the nearer limit and NaN gives 0; a plain cast would be undefined
  // behaviour for both.
  EXPECT_EQ(TruncateToInt32(1e20), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(TruncateToInt32(-1e20), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(TruncateToInt32(std::nan("")), 0);
  EXPECT_EQ(RoundToEvenInt32(2.5), 2);
  EXPECT_EQ(RoundToEvenInt32(1e300), std::numeric_limits<int32_t>::max());
  // A float product rounded ties-to-even: 0.15f * 30 is 4.5 in single precision.
  EXPECT_EQ(RoundToEvenInt32(static_cast<double>(0.15f * 30.0f)), 4);
}

// The compact K/M/B/T score texts are built from "N0"/"N3" and "0.##"/"0.###".
std::string CompactScore(double v, const char* small, const char* kilo, const char* large) {
  // The unit is chosen from the value before rounding, so 999999 stays in the K range and reads
  // 1000K, and 999.5 reads 1,000 without a suffix. A negative value is below 1e3 and so gets no
  // suffix, whatever its size.
  if (v < 1e3) return NumberText::Format(v, small);
  if (v < 1e6) return NumberText::Format(v / 1e3, kilo) + "K";
  if (v < 1e9) return NumberText::Format(v / 1e6, large) + "M";
  if (v < 1e12) return NumberText::Format(v / 1e9, large) + "B";
  return NumberText::Format(v / 1e12, large) + "T";
}

TEST(NumberTextTest, CompactScoreWorkedValues) {
  const DoubleCase scores[] = {
      {0, "", "0"},           {999, "", "999"},         {1000, "", "1K"},          {1500, "", "1.5K"},
      {12345, "", "12.35K"},  {999999, "", "1000K"},    {1234567, "", "1.235M"},   {2147483647, "", "2.147B"},
      {5e12, "", "5T"},       {-1500, "", "-1,500"},    {999.5, "", "1,000"},      {999999999, "", "1000M"},
  };
  for (const DoubleCase& c : scores) EXPECT_EQ(CompactScore(c.value, "N0", "0.##", "0.###"), c.expected) << c.value;
  EXPECT_EQ(CompactScore(12.5, "N3", "0.###", "0.###"), "12.500");
  EXPECT_EQ(CompactScore(1234.5678, "N3", "0.###", "0.###"), "1.235K");
  EXPECT_EQ(CompactScore(static_cast<double>(12.7f), "N0", "0.##", "0.###"), "13");
  EXPECT_EQ(CompactScore(static_cast<double>(-0.9f), "N0", "0.##", "0.###"), "-1");
}

TEST(TextFormatTest, CompositeItems) {
  EXPECT_EQ(FormatText("{0:00}HR {1:00}MIN", {27, 5}), "27HR 05MIN");
  EXPECT_EQ(FormatText("{0:00}HR {1:00}MIN", {100, 0}), "100HR 00MIN");
  EXPECT_EQ(FormatText("{0}D {1:00}HR", {3, 7}), "3D 07HR");
  EXPECT_EQ(FormatText("Error: {0} - {1}", {500, "Internal"}), "Error: 500 - Internal");
  EXPECT_EQ(FormatText("{0:0.##}K", {12.345}), "12.35K");
  EXPECT_EQ(FormatText("{0} {1}", {true, 1.5f}), "True 1.5");
  // A positive width pads on the left and a negative one on the right.
  EXPECT_EQ(FormatText("[{0,5}][{0,-5}]", {"ab"}), "[   ab][ab   ]");
  // Doubled braces stand for one literal brace, so the first item is not replaced.
  EXPECT_EQ(FormatText("{{0}} {0}", {1}), "{0} 1");
}

TEST(TextFormatTest, MalformedItemsAreCopied) {
  // An index without an argument, an unclosed item and an index that is no number stay in the
  // output as written, so a faulty template still shows its text.
  EXPECT_EQ(FormatText("{5} {0", {1}), "{5} {0");
  EXPECT_EQ(FormatText("{x}", {1}), "{x}");
  EXPECT_EQ(FormatText("}", {}), "}");
}

}  // namespace
}  // namespace tuvari
