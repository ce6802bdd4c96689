#include <gtest/gtest.h>

#include "engine/frontend/action_script.h"
#include "engine/frontend/launch_options.h"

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

TEST(ActionScriptTest, TheFirstQuitCountsAndAScriptWithoutOneHasNone) {
  EXPECT_EQ(FirstQuitTime(ParseActionScript("30 quit\n12 quit\n1 click PlayButton\n")), 12.0);
  EXPECT_EQ(FirstQuitTime(ParseActionScript("1 click PlayButton\n")), std::nullopt);
}

struct OptionCase {
  std::vector<std::string> args;
  bool ok;
};

TEST(LaunchOptionsTest, AcceptsTheDocumentedOptionsAndRejectsTheRest) {
  const OptionCase cases[] = {
      {{"--headless", "--seconds", "12.5", "--seed", "7", "--size", "450x800"}, true},
      {{"--frames", "100", "--data-dir", "/tmp/x", "--script", "s.txt", "--screenshot", "a.png"}, true},
      {{"--seconds"}, false},
      {{"--seconds", "soon"}, false},
      {{"--size", "450"}, false},
      {{"--frames", "-3"}, false},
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
