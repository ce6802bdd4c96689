/*
 * Checks the extension helpers that work on values and text: score formatting, null-text
 * detection, pivot presets, enum stepping and flags, spacing and case changes, replacement and
 * mail links. Almost all tests walk a table and compare exact results, so the tables serve as the
 * specification of the edge cases. Two pieces of state are shared beyond a test: the current
 * culture, which a scope object sets and resets, and the browser's record of opened links, which
 * is cleared around its use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/platform/culture_info.h"
#include "engine/platform/system_browser.h"
#include "foundation/enum_extensions.h"
#include "foundation/extension_methods.h"

namespace tuvari {
namespace test {
enum class Fruit { Apple = 0, Pear = 1, Plum = 2, Fig = 3 };
// ReadWrite is the union of Read and Write, so a value holding both bits also matches this
// combined member.
enum class Access { None = 0, Read = 1, Write = 2, ReadWrite = 3, Run = 4 };
}  // namespace test
// The specialisations belong in the namespace of the primary template and must come before their
// first use, so the test namespace is closed after the enums and reopened below.
template <>
struct EnumMembers<test::Access> {
  // Listed out of order on purpose for the flag test, whose ascending results can then come only
  // from sorting.
  static constexpr std::array values{test::Access::Run, test::Access::ReadWrite, test::Access::None,
                                     test::Access::Write, test::Access::Read};
};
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
  // The culture name is set for the whole process, not for one formatting call.
  explicit CultureScope(std::string_view name) { CultureInfo::SetCurrentName(name); }
  // Runs even when a test returns early, so the culture picked here does not leak into the next
  // test.
  ~CultureScope() { CultureInfo::SetCurrentName(""); }
};

TEST(FormatScoreTest, CompactTable) {
  CultureScope culture("en-US");
  struct Case {
    double value;
    const char* score;
    const char* threeDecimal;
  };
  // Below a million the short form keeps two decimals and the other form three: 1234.5678 is
  // 1.2345678 thousand, giving 1.23K and 1.235K. From a million up both give three, as in 1.235M.
  // Trailing zeros are dropped once a suffix is used. Negative numbers get no suffix whatever
  // their size, so -1500 is only grouped.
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
  // NaN fails the comparisons with the limits, so it ends up with the last suffix, T.
  EXPECT_EQ(FormatScore(std::numeric_limits<double>::quiet_NaN()), "NaNT");
  // This form keeps two decimals below 1000 as well, so 12 shows as 12.00.
  EXPECT_EQ(FormatScoreDecimal(1234.0), "1.23K");
  EXPECT_EQ(FormatScoreDecimal(12.0), "12.00");
}

TEST(FormatScoreTest, IntFloatAndWholeNumberForms) {
  CultureScope culture("en-US");
  EXPECT_EQ(FormatScore(2147483647), "2.147B");
  EXPECT_EQ(FormatScore(-1500), "-1,500");
  // The float form widens as it is; the whole-number form truncates first.
  EXPECT_EQ(FormatScore(12.7f), "13");
  // Rounding takes -0.9 to -1, whereas truncation in the whole-number form below takes it to 0.
  EXPECT_EQ(FormatScore(-0.9f), "-1");
  EXPECT_EQ(FormatScoreWholeNumber(12.7f), "12");
  EXPECT_EQ(FormatScoreWholeNumber(-0.9f), "0");
  // Too large for an int, so the value is held at 2147483647, which formats as 2.147B.
  EXPECT_EQ(FormatScoreWholeNumber(1e20f), "2.147B");  // saturates
  EXPECT_EQ(FormatScoreThreeDecimal(12.5f), "12.500");
  EXPECT_EQ(FormatScoreThreeDecimal(1234.5678f), "1.235K");
}

TEST(FormatScoreTest, SeparatorsFollowTheCurrentCulture) {
  // Here the comma is the decimal mark and the point groups digits, so the expected 1.000 means
  // one thousand.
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
  // Outer spaces and quotes are ignored around the word, and the quotes need not match. Emptiness
  // is judged differently: the empty text counts as null, but three spaces or a bare pair of
  // quotes do not.
  const Case cases[] = {
      {std::nullopt, true}, {"", true},        {"null", true},   {"NuLl", true},  {"\"null\"", true},
      {"'NULL'", true},     {" \"null' ", true}, {"nul", false},   {"null1", false}, {"   ", false},
      {"\"\"", false},      {"n ull", false},  {"nulls", false}, {"Bob", false},
  };
  // An absent text cannot be printed directly, so the message uses a placeholder.
  for (const Case& c : cases) EXPECT_EQ(IsNullString(c.text), c.isNull) << (c.text ? *c.text : "<absent>");
}

TEST(PivotPresetsTest, PresetsMapToPivotsAndOthersToOrigin) {
  EXPECT_EQ(GetVector2FromPivot(PivotPresets::TopLeft), Vector2(0, 1));
  EXPECT_EQ(GetVector2FromPivot(PivotPresets::MiddleCenter), Vector2(0.5f, 0.5f));
  EXPECT_EQ(GetVector2FromPivot(PivotPresets::BottomRight), Vector2(1, 0));
  EXPECT_EQ(GetVector2FromPivot(PivotPresets::TopCenter), Vector2(0.5f, 1));
  // Values outside the presets, above or below, fall back to the origin instead of failing.
  EXPECT_EQ(GetVector2FromPivot(static_cast<PivotPresets>(9)), Vector2(0, 0));
  EXPECT_EQ(GetVector2FromPivot(static_cast<PivotPresets>(-1)), Vector2(0, 0));
}

TEST(EnumExtensionsTest, NextAndPrevWrapAndSkipIgnoredMembers) {
  using EnumExtensions::Next;
  using EnumExtensions::Prev;
  EXPECT_EQ(Next(Fruit::Apple), Fruit::Pear);
  EXPECT_EQ(Next(Fruit::Fig), Fruit::Apple);
  EXPECT_EQ(Prev(Fruit::Apple), Fruit::Fig);
  // Pear is the direct successor but is ignored, so the step goes on to Plum.
  EXPECT_EQ(Next(Fruit::Apple, {Fruit::Pear}), Fruit::Plum);
  // With the other members ignored, the walk wraps round to where it started, in both directions.
  EXPECT_EQ(Next(Fruit::Plum, {Fruit::Apple, Fruit::Pear, Fruit::Fig}), Fruit::Plum);
  EXPECT_EQ(Prev(Fruit::Plum, {Fruit::Apple, Fruit::Pear, Fruit::Fig}), Fruit::Plum);
}

TEST(EnumExtensionsTest, IgnoredSourceAndEmptyListRaise) {
  try {
    // An ignored source raises rather than moving to a neighbour. FAIL is reached only if nothing
    // was thrown.
    EnumExtensions::Next(Fruit::Pear, {Fruit::Pear});
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Source Enum value can't be ignored");
  }
  try {
    // Ignoring all the members leaves no values to return, which is an error and not an empty
    // list.
    EnumExtensions::GetValues<Fruit>({Fruit::Apple, Fruit::Pear, Fruit::Plum, Fruit::Fig});
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Enum is empty");
  }
}

// Every member whose bits are all in the value, the zero member always, in ascending order.
TEST(EnumExtensionsTest, GetFlagsListsTheMembersWhoseBitsAreAllSet) {
  using enum Access;
  struct Case {
    // An int, so that the table can hold combinations that have no named member, such as 5 or 6.
    int value;
    std::vector<Access> flags;
  };
  // For example, 5 is 1 + 4, so Read and Run match, but ReadWrite does not because bit 2 is
  // missing. The 8 shares no bit with any member, which leaves only None.
  const Case cases[] = {
      {0, {None}},
      {1, {None, Read}},
      {2, {None, Write}},
      {3, {None, Read, Write, ReadWrite}},
      {5, {None, Read, Run}},
      {6, {None, Write, Run}},
      {7, {None, Read, Write, ReadWrite, Run}},
      {8, {None}},
  };
  for (const Case& c : cases) EXPECT_EQ(EnumExtensions::GetFlags(static_cast<Access>(c.value)), c.flags) << c.value;
}

TEST(SpacedTextTest, MemberNamesAndSentences) {
  EXPECT_EQ(ToSpacedString(PivotPresets::BottomLeft), "Bottom Left");
  EXPECT_EQ(ToSpacedString(PivotPresets::MiddleCenter), "Middle Center");
  EXPECT_EQ(SpaceBeforeCapitals("ABc"), "A Bc");
  struct Case {
    std::optional<std::string_view> text;
    const char* keepingAcronyms;
    const char* plain;
  };
  // A capital after a non-capital starts a word in both modes. With acronyms kept, a capital
  // inside a run also starts one if the next character is not a capital: in MyHTMLPage the P is
  // followed by a, giving My HTML Page. That rule also splits AB when a space follows, but not
  // ABC, whose last letter has no next character.
  const Case cases[] = {
      {std::nullopt, "", ""},
      {"", "", ""},
      {" \t\n", "", ""},
      {"helloWorld", "hello World", "hello World"},
      {"Hello World", "Hello World", "Hello World"},
      {"MyHTMLPage", "My HTML Page", "My HTMLPage"},
      {"PDFFile", "PDF File", "PDFFile"},
      {"ABC", "ABC", "ABC"},
      {"x1Y", "x1 Y", "x1 Y"},
      {"AB CdE", "A B Cd E", "AB Cd E"},
      {" lead", " lead", " lead"},
  };
  for (const Case& c : cases) {
    const std::string shown(c.text.value_or("<absent>"));
    EXPECT_EQ(AddSpacesToSentence(c.text, true), c.keepingAcronyms) << shown;
    EXPECT_EQ(AddSpacesToSentence(c.text, false), c.plain) << shown;
  }
}

TEST(SpacedTextTest, UnderscoresAndLowerCase) {
  struct Case {
    std::optional<std::string_view> text;
    const char* result;
  };
  // Text of spaces alone gives an empty result, but spaces around real text are kept as
  // underscores, so the result may begin or end with one.
  const Case cases[] = {
      {std::nullopt, ""}, {"", ""}, {"   ", ""}, {"Hello Big World", "hello_big_world"}, {" A b ", "_a_b_"},
      {"MIXED Case9", "mixed_case9"},
  };
  for (const Case& c : cases) {
    // The flag makes no difference for these inputs; both settings must give the same text.
    EXPECT_EQ(ChangeSpaceToUnderscoreAndLower(c.text, true), c.result);
    EXPECT_EQ(ChangeSpaceToUnderscoreAndLower(c.text, false), c.result);
  }
}

TEST(SpacedTextTest, UpperCaseChangesOnlyAsciiLetters) {
  // The bytes of a two-byte character lie outside ASCII and pass through unchanged, so only the t
  // between them is raised.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""}, {"SteamPunk", "STEAMPUNK"}, {"gold 3_b-z", "GOLD 3_B-Z"}, {"\xc3\xa9t\xc3\xa9", "\xc3\xa9T\xc3\xa9"},
  };
  for (const auto& [text, upper] : cases) EXPECT_EQ(ToUpper(text), upper) << text;
}

// Left to right, replacements are not searched again, an empty pattern changes nothing.
TEST(TextReplaceTest, EveryOccurrenceOnceLeftToRight) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    const char* result;
  };
  // In the second case three letters become six and the search ends, because it resumes after the
  // inserted text. In aaaa the matches do not overlap, so there are two.
  const Case cases[] = {
      {"a+b+c", "+", "%20", "a%20b%20c"}, {"aaa", "a", "aa", "aaaaaa"}, {"aaaa", "aa", "b", "bb"},
      {"xyz", "", "-", "xyz"},            {"token", "token", "", ""},   {"", "a", "b", ""},
      {"abc", "abcd", "x", "abc"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    ReplaceAll(text, c.from, c.to);
    EXPECT_EQ(text, c.result) << c.text << " / " << c.from;
  }
}

TEST(UrlTextTest, LettersEscapesAndTheMailLink) {
  for (const char* text : {"a", "12a", "_Z_", "x y"}) EXPECT_TRUE(ContainsAlphabet(text)) << text;
  // Only ASCII letters count: an underscore, digits or accented characters do not make a text
  // alphabetic.
  for (const char* text : {"", "123", "-_.", "\xC3\xA9\xC3\xBC"}) EXPECT_FALSE(ContainsAlphabet(text)) << text;

  // A space becomes %20 and never a plus, while a real plus is escaped to %2B, so the two stay
  // distinct. Characters beyond ASCII are escaped byte by byte.
  EXPECT_EQ(MyEscapeURL("a b"), "a%20b");
  EXPECT_EQ(MyEscapeURL("a+b c"), "a%2Bb%20c");
  EXPECT_EQ(MyEscapeURL("x&y=z?#"), "x%26y%3Dz%3F%23");
  EXPECT_EQ(MyEscapeURL("\xC3\xA9"), "%C3%A9");
  EXPECT_EQ(MyEscapeURL("Line 1\nLine 2"), "Line%201%0ALine%202");

  // Links are recorded in a shared list, so it is emptied first for an exact comparison and again
  // at the end for later tests.
  SystemBrowser::ClearRecorded();
  SendEmail("help@tuvari.example", "Hi there & more", "Line 1\nLine 2");
  // An address with link syntax in it cannot add fields to the link.
  SendEmail("a?cc=b@c.example", "s", "b");
  // In the address the question mark and equals sign are escaped but the @ is kept. The only
  // question mark left is the one that opens the link's own fields.
  const std::vector<std::string> opened{
      "mailto:help@tuvari.example?subject=Hi%20there%20%26%20more&body=Line%201%0ALine%202",
      "mailto:a%3Fcc%3Db@c.example?subject=s&body=b"};
  EXPECT_EQ(SystemBrowser::Recorded(), opened);
  SystemBrowser::ClearRecorded();
}

}  // namespace
}  // namespace tuvari::test
