/*
 * Exercises the static Random generator, SystemRandom objects and Guid text through their public
 * calls. Random keeps one state shared by all callers, so its tests begin with InitState and
 * depend on the order of draws after it. SystemRandom keeps its sequence per object, and Guid is
 * checked by formatting and parsing back.
 */
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/platform/guid.h"
#include "engine/platform/system_random.h"

namespace tuvari {
namespace {

TEST(RandomTest, SameSeedSameSequence) {
  Random::InitState(42);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
  float firstValue = Random::Value();
  Random::InitState(42);
  // The replay must draw in the same order as the first pass, twenty ranges and then one Value,
  // because each draw depends on the state the previous one left.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), first[static_cast<size_t>(i)]);
  EXPECT_EQ(Random::Value(), firstValue);
  Random::InitState(43);
  std::vector<int> other;
  for (int i = 0; i < 20; ++i) other.push_back(Random::Range(0, 1000));
  EXPECT_NE(other, first);
}

TEST(RandomTest, StateCanBeSavedAndRestored) {
  Random::InitState(7);
  Random::State saved = Random::GetState();
  uint32_t a = Random::NextUInt();
  Random::SetState(saved);
  EXPECT_EQ(Random::NextUInt(), a);
}

TEST(RandomTest, RangesStayInBounds) {
  Random::InitState(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(2, 5);
    EXPECT_GE(v, 2);
    EXPECT_LT(v, 5);
    seen.insert(v);
    float f = Random::Range(0.1f, 0.5f);
    EXPECT_GE(f, 0.1f);
    EXPECT_LE(f, 0.5f);
    float value = Random::Value();
    EXPECT_GE(value, 0.0f);
    EXPECT_LE(value, 1.0f);
    // With swapped bounds the first argument stays inclusive and the second exclusive, so Range(5,
    // 2) may give 5, 4 or 3 but not 2.
    int reversed = Random::Range(5, 2);
    EXPECT_GT(reversed, 2);
    EXPECT_LE(reversed, 5);
  }
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(Random::Range(3, 3), 3);
  // This span is 2^32 - 1, too large for an int, so working it out in signed arithmetic would
  // overflow.
  int wide = Random::Range(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);
}

TEST(SystemRandomTest, SeededIsRepeatableAndFreshOnesDiffer) {
  SystemRandom a(5);
  SystemRandom b(5);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Next(0, 100), b.Next(0, 100));
  SystemRandom c;
  SystemRandom d;
  EXPECT_NE(c.NextUInt64(), d.NextUInt64());
  for (int i = 0; i < 1000; ++i) {
    int v = c.Next(0, 4);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 4);
    double x = c.NextDouble();
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
  }
  EXPECT_EQ(c.Next(5, 5), 5);
  EXPECT_EQ(c.Next(0), 0);
}

TEST(GuidTest, NewGuidIsLowerCaseVersion4Text) {
  // The fixed 4 is the version digit, and [89ab] covers the variant bits 10xx, from 1000 (8) to
  // 1011 (b).
  const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    std::string text = Guid::NewGuid().ToString();
    EXPECT_TRUE(std::regex_match(text, form)) << text;
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), 100u);
}

TEST(GuidTest, ParseReadsTheTextForm) {
  Guid id = Guid::NewGuid();
  EXPECT_EQ(Guid::Parse(id.ToString()), id);
  EXPECT_EQ(Guid::Parse("0123ABCD-0000-4000-8000-00000000000F")->ToString(), "0123abcd-0000-4000-8000-00000000000f");
  EXPECT_TRUE(Guid().IsEmpty());
  EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
  // The last text still has 36 characters, but its second hyphen sits one place late, so checking
  // length alone would accept it.
  for (const char* text : {"", "0123abcd00004000800000000000000f", "0123abcd-0000-4000-8000-00000000000g",
                           "{0123abcd-0000-4000-8000-00000000000f}", "0123abcd-00004-000-8000-00000000000f"}) {
    EXPECT_FALSE(Guid::Parse(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace tuvari
