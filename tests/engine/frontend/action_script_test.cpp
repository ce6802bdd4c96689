/*
 * Checks the two parsers that feed a run: ParseActionScript, which turns timed lines of text into
 * sorted actions plus a list of errors, and ParseLaunchOptions, which reads command-line
 * arguments. The script tests check that a bad line costs only itself and is reported by its
 * number, while FirstQuitTime reads the end of the run from the actions that remain. Both parsers
 * are held to plain finite decimals for their numbers.
 */
#include <gtest/gtest.h>

#include "engine/frontend/action_script.h"
#include "engine/frontend/launch_options.h"

#include <string>

namespace tuvari::test {
namespace {

TEST(ActionScriptTest, ParsesActionsSortsThemByTimeAndSkipsBadLines) {
  ActionScript s = ParseActionScript(
      "# a session\n"
      "3 tap 270 480\n"
      "0.5 click PlayButton   # start\n"
      "\n"
      "2 hold PlayButton 2.5\n"
      "x tap 1 2\n"
      "4 dance\n"
      "5 tap 1\n"
      "6 focus sideways\n"
      "7 focus lost\n"
      "8 quit\n");
  // Kept are click at 0.5, hold at 2, tap at 3, focus at 7 and quit at 8. The comment line and the
  // blank line give neither an action nor an error.
  ASSERT_EQ(s.actions.size(), 5u);
  EXPECT_EQ(s.actions[0].verb, "click");
  EXPECT_EQ(s.actions[0].args, (std::vector<std::string>{"PlayButton"}));
  EXPECT_EQ(s.actions[1].verb, "hold");
  EXPECT_EQ(s.actions[2].verb, "tap");
  EXPECT_DOUBLE_EQ(s.actions[2].at, 3);
  EXPECT_EQ(s.actions[4].verb, "quit");
  ASSERT_EQ(s.errors.size(), 4u);
  EXPECT_EQ(s.errors[0].rfind("line 6:", 0), 0u);
  EXPECT_EQ(FirstQuitTime(s), 8.0);
}

// A time that is not a finite decimal of at least 0 would never come due
// ("nan", "inf") or break the sort so that later actions are lost: the line
// is reported with its number and skipped, and the rest of the script stands.
TEST(ActionScriptTest, TimesAreFiniteDecimalsOfAtLeastZero) {
  // Finite values such as "1e3", "0x10" and "-0" are refused as well, since exponents, hex and
  // signs are not part of the accepted form. The last entry is made of digits only, but 1 followed
  // by 400 zeros is too large for a double.
  const std::string kBad[] = {"nan", "NaN", "-nan", "inf", "-inf", "infinity", "1e309", "1e3", "0x10", "-1", "-0",
                              "+4", "4..5", "..", ".", "4,5", "1" + std::string(400, '0')};
  for (const std::string& time : kBad) {
    ActionScript s = ParseActionScript("1 click A\n" + time + " key a\n4 click PlayButton\n8 quit\n");
    SCOPED_TRACE(time);
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_EQ(s.errors[0], "line 2: '" + time + "' is not a time in seconds");
    ASSERT_EQ(s.actions.size(), 3u);
    EXPECT_EQ(s.actions[1].verb, "click");
    EXPECT_EQ(s.actions[1].line, 3);
    EXPECT_EQ(s.actions[1].at, 4.0);
    EXPECT_EQ(FirstQuitTime(s), 8.0);
  }
  const struct {
    const char* time;
    // The point may stand at either end, and leading zeros do no harm.
    double at;
  } good[] = {{"0", 0}, {"4", 4}, {"2.5", 2.5}, {".5", 0.5}, {"3.", 3}, {"007.250", 7.25}};
  for (const auto& g : good) {
    ActionScript s = ParseActionScript(std::string(g.time) + " quit\n");
    ASSERT_EQ(s.actions.size(), 1u) << g.time;
    EXPECT_EQ(s.actions[0].at, g.at);
  }
  // The quits with bad times are dropped while parsing, so they can't hide the valid one at 5.
  EXPECT_EQ(FirstQuitTime(ParseActionScript("nan quit\ninf quit\n1e309 quit\n5 quit\n")), 5.0);
}

TEST(ActionScriptTest, HoldSecondsAndTapPixelsAreFiniteDecimalsToo) {
  const char* bad[] = {"2 hold PlayButton nan", "2 hold PlayButton inf", "2 hold PlayButton -1",
                       "2 hold PlayButton 0x10", "2 tap nan 5", "2 tap 5 inf", "2 tap 0x10 5", "2 tap 1e400 5"};
  for (const char* line : bad) {
    ActionScript s = ParseActionScript(line);
    EXPECT_TRUE(s.actions.empty()) << line;
    ASSERT_EQ(s.errors.size(), 1u) << line;
    EXPECT_EQ(s.errors[0].rfind("line 1: ", 0), 0u) << line;
  }
  // Unlike times and hold lengths, tap coordinates may be negative.
  ActionScript s = ParseActionScript("2 hold PlayButton 2.5\n3 tap -4 10.5\n");
  EXPECT_EQ(s.actions.size(), 2u);
  EXPECT_TRUE(s.errors.empty());
}

TEST(ActionScriptTest, TheFirstQuitCountsAndAScriptWithoutOneHasNone) {
  // The earliest time counts, not the first line: 12 is written after 30 but comes first.
  EXPECT_EQ(FirstQuitTime(ParseActionScript("30 quit\n12 quit\n1 click PlayButton\n")), 12.0);
  EXPECT_EQ(FirstQuitTime(ParseActionScript("1 click PlayButton\n")), std::nullopt);
}

struct OptionCase {
  std::vector<std::string> args;
  bool ok;
};

TEST(LaunchOptionsTest, AcceptsTheDocumentedOptionsAndRejectsTheRest) {
  // An empty error string means success. The failure message prints the first argument, so each
  // case needs at least one.
  const OptionCase cases[] = {
      {{"--headless", "--seconds", "12.5", "--seed", "7", "--size", "450x800"}, true},
      {{"--frames", "100", "--data-dir", "/tmp/x", "--script", "s.txt", "--screenshot", "a.png"}, true},
      {{"--seconds"}, false},
      {{"--seconds", "soon"}, false},
      {{"--size", "450"}, false},
      {{"--frames", "-3"}, false},
      {{"--seconds", "inf"}, false},
      {{"--seconds", "nan"}, false},
      {{"--seconds", "1e309"}, false},
      {{"--seconds", "0x10"}, false},
      {{"--seconds", "-1"}, false},
      {{"--bogus"}, false},
  };
  for (const auto& c : cases) {
    LaunchParse p = ParseLaunchOptions(c.args);
    EXPECT_EQ(p.error.empty(), c.ok) << c.args.front() << " " << p.error;
  }
  LaunchParse p = ParseLaunchOptions({"--seconds", "12.5", "--size", "450x800"});
  EXPECT_DOUBLE_EQ(*p.options.seconds, 12.5);
  EXPECT_EQ(p.options.width, 450);
  EXPECT_EQ(p.options.height, 800);
}

}  // namespace
}  // namespace tuvari::test
