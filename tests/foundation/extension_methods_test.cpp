#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/culture_info.h"
#include "foundation/enum_extensions.h"
#include "foundation/extension_methods.h"

namespace tuvari {
namespace test {
enum class Fruit { Apple = 0, Pear = 1, Plum = 2, Fig = 3 };
}  // namespace test
template <>
struct EnumMembers<test::Fruit> {
  // Out of order and with a duplicate: the operations sort and fold them.
  static constexpr std::array values{test::Fruit::Pear, test::Fruit::Apple, test::Fruit::Fig, test::Fruit::Plum,
                                     test::Fruit::Pear};
};
}  // namespace tuvari

namespace tuvari::test {
namespace {

using namespace ExtensionMethods;

// Culture with comma groups and point decimals unless a test picks another.
class CultureScope {
 public:
  explicit CultureScope(std::string_view name) { CultureInfo::SetCurrentName(name); }
  ~CultureScope() { CultureInfo::SetCurrentName(""); }
};

TEST(FormatScoreTest, CompactTable) {
  CultureScope culture("en-US");
  struct Case {
    double value;
    const char* score;
    const char* threeDecimal;
  };
  const Case cases[] = {
      {0, "0", "0.000"},
      {999, "999", "999.000"},
      {999.5, "1,000", "999.500"},  // below 1000: no K even when it rounds up
      {999.9999, "1,000", "1,000.000"},
      {1000, "1K", "1K"},
      {1500, "1.5K", "1.5K"},
      {12345, "12.35K", "12.345K"},
      {1234.5678, "1.23K", "1.235K"},
      {999999, "1000K", "999.999K"},  // the rounding carries, the branch stays
      {999999999, "1000M", "1000M"},
      {999499999, "999.5M", "999.5M"},
      {1234567, "1.235M", "1.235M"},
      {2147483647, "2.147B", "2.147B"},
      {5e12, "5T", "5T"},
      {12.5, "13", "12.500"},
      {-1500, "-1,500", "-1,500.000"},
      {-0.4, "0", "-0.400"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatScore(c.value), c.score) << c.value;
    EXPECT_EQ(FormatScoreThreeDecimal(c.value), c.threeDecimal) << c.value;
  }
  EXPECT_EQ(FormatScore(std::numeric_limits<double>::quiet_NaN()), "NaNT");
  EXPECT_EQ(FormatScoreDecimal(1234.0), "1.23K");
  EXPECT_EQ(FormatScoreDecimal(12.0), "12.00");
}

TEST(FormatScoreTest, IntFloatAndWholeNumberForms) {
  CultureScope culture("en-US");
  EXPECT_EQ(FormatScore(2147483647), "2.147B");
  EXPECT_EQ(FormatScore(-1500), "-1,500");
  // The float form widens as it is; the whole-number form truncates first.
  EXPECT_EQ(FormatScore(12.7f), "13");
  EXPECT_EQ(FormatScore(-0.9f), "-1");
  EXPECT_EQ(FormatScoreWholeNumber(12.7f), "12");
  EXPECT_EQ(FormatScoreWholeNumber(-0.9f), "0");
  EXPECT_EQ(FormatScoreWholeNumber(1e20f), "2.147B");  // saturates
  EXPECT_EQ(FormatScoreThreeDecimal(12.5f), "12.500");
  EXPECT_EQ(FormatScoreThreeDecimal(1234.5678f), "1.235K");
}

TEST(FormatScoreTest, SeparatorsFollowTheCurrentCulture) {
  CultureScope culture("de-DE");
  EXPECT_EQ(FormatScore(1500.0), "1,5K");
  EXPECT_EQ(FormatScore(999.5), "1.000");
  EXPECT_EQ(FormatScoreThreeDecimal(12345.0), "12,345K");
}

TEST(IsNullStringTest, NullTokensAndEmptyTexts) {
  struct Case {
    std::optional<std::string_view> text;
    bool isNull;
  };
  const Case cases[] = {
      {std::nullopt, true}, {"", true},        {"null", true},   {"NuLl", true},  {"\"null\"", true},
      {"'NULL'", true},     {" \"null' ", true}, {"nul", false},   {"null1", false}, {"   ", false},
      {"\"\"", false},      {"n ull", false},  {"nulls", false}, {"Bob", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsNullString(c.text), c.isNull) << (c.text ? *c.text : "<absent>");
}

TEST(PivotPresetsTest, PresetsMapToPivotsAndOthersToOrigin) {
  EXPECT_EQ(GetVector2FromPivot(PivotPresets::TopLeft), Vector2(0, 1));
  EXPECT_EQ(GetVector2FromPivot(PivotPresets::MiddleCenter), Vector2(0.5f, 0.5f));
  EXPECT_EQ(GetVector2FromPivot(PivotPresets::BottomRight), Vector2(1, 0));
  EXPECT_EQ(GetVector2FromPivot(PivotPresets::TopCenter), Vector2(0.5f, 1));
  EXPECT_EQ(GetVector2FromPivot(static_cast<PivotPresets>(9)), Vector2(0, 0));
  EXPECT_EQ(GetVector2FromPivot(static_cast<PivotPresets>(-1)), Vector2(0, 0));
}

TEST(EnumExtensionsTest, NextAndPrevWrapAndSkipIgnoredMembers) {
  using EnumExtensions::Next;
  using EnumExtensions::Prev;
  EXPECT_EQ(Next(Fruit::Apple), Fruit::Pear);
  EXPECT_EQ(Next(Fruit::Fig), Fruit::Apple);
  EXPECT_EQ(Prev(Fruit::Apple), Fruit::Fig);
  EXPECT_EQ(Next(Fruit::Apple, {Fruit::Pear}), Fruit::Plum);
  EXPECT_EQ(Next(Fruit::Plum, {Fruit::Apple, Fruit::Pear, Fruit::Fig}), Fruit::Plum);
  EXPECT_EQ(Prev(Fruit::Plum, {Fruit::Apple, Fruit::Pear, Fruit::Fig}), Fruit::Plum);
}

TEST(EnumExtensionsTest, IgnoredSourceAndEmptyListRaise) {
  try {
    EnumExtensions::Next(Fruit::Pear, {Fruit::Pear});
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Source Enum value can't be ignored");
  }
  try {
    EnumExtensions::GetValues<Fruit>({Fruit::Apple, Fruit::Pear, Fruit::Plum, Fruit::Fig});
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Enum is empty");
  }
}

}  // namespace
}  // namespace tuvari::test
