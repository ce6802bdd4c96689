/*
 * Plays the whole game headless from a small timed script and judges the run by what it prints.
 * Each test writes its script into a temporary directory, passes the path to RunGame through
 * LaunchOptions and searches the captured output for log lines and the closing summary. Game state
 * is reset before and after each test, so one run does not colour the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_app.h"
#include "engine/frontend/launch_options.h"
#include "tests/scenes/session_fixture.h"
#include "tests/support/temp_dir.h"

namespace tuvari::test {
namespace {

// The game run headless from launch with a session script, as `tuvari --script` runs it.
class ScriptedSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameState(); }
  void TearDown() override { ResetGameState(); }
  std::string Run(const std::string& script, double seconds) {
    const std::filesystem::path file = dir / "session.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before RunGame reads it.
    std::ofstream(file) << script;
    LaunchOptions options;
    options.headless = true;
    options.seconds = seconds;
    options.dataDir = (dir / "data").string();
    options.scriptFile = file.string();
    ::testing::internal::CaptureStdout();
    // EXPECT rather than ASSERT: a fatal assertion cannot be used in a function that returns a
    // value, and the capture below still has to be collected.
    EXPECT_EQ(RunGame(options), 0);
    return ::testing::internal::GetCapturedStdout();
  }
  static bool Has(const std::string& out, const std::string& line) { return out.find(line) != std::string::npos; }

  testing::TempDir temp;
  // Initialised from temp, so it must stay declared after it.
  const std::filesystem::path& dir = temp.Path();
};

TEST_F(ScriptedSessionTest, ARoundAndBackHomeThenTheShop) {
  const std::string out = Run(
      "4.0 click PlayButton\n"
      "6.0 click HomeButton\n"
      "8.0 click ShopTab\n"
      "9.0 quit\n",
      12);
  EXPECT_TRUE(Has(out, "False")) << "a tap stores GodMode 0";
  EXPECT_TRUE(Has(out, "Home button"));
  EXPECT_FALSE(Has(out, "no interface object"));
  // The quit at 9 s comes before the 12 s limit: 9 s at 60 frames a second is 540 frames.
  EXPECT_TRUE(Has(out, "headless: scene=Home frames=540 seconds=9.000"));
}

TEST_F(ScriptedSessionTest, ALongPressStartsTheRoundInGodMode) {
  // Pressed at 4 s, the button passes the threshold at 6 s and the round starts at about 7 s,
  // ahead of the quit at 9 s.
  const std::string out = Run(
      "4.0 hold PlayButton 2.5\n"  // the start comes 1 s after the 2 s threshold, then the clouds
      "9.0 quit\n",
      10);
  EXPECT_TRUE(Has(out, "True"));
  EXPECT_FALSE(Has(out, "False"));
  EXPECT_TRUE(Has(out, "headless: scene=Trophy"));
}

TEST_F(ScriptedSessionTest, TooEarlyThePlayButtonIsNotThereYet) {
  const std::string out = Run("1.0 click PlayButton\n2.0 quit\n", 5);
  // A click on a missing object is reported and the script goes on to its quit.
  EXPECT_TRUE(Has(out, "Script: click: no interface object named 'PlayButton'"));
  EXPECT_TRUE(Has(out, "headless: scene=Startup"));
}

// A run given no length ends at its script's first finite quit; a "nan" or
// "inf" quit used to keep it running forever.
TEST_F(ScriptedSessionTest, ARunWithoutALengthEndsAtTheFirstFiniteQuit) {
  const std::filesystem::path file = dir / "session.txt";
  // 1e309 is beyond the largest double, about 1.8e308, so it counts as infinite like the line
  // before it.
  std::ofstream(file) << "nan quit\ninf quit\n1e309 quit\n4 click PlayButton\n6 quit\n";
  LaunchOptions options;
  options.headless = true;
  options.dataDir = (dir / "data").string();
  options.scriptFile = file.string();
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(RunGame(options), 0);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(Has(out, "line 1: 'nan' is not a time in seconds"));
  EXPECT_TRUE(Has(out, "line 2: 'inf' is not a time in seconds"));
  EXPECT_TRUE(Has(out, "line 3: '1e309' is not a time in seconds"));
  EXPECT_TRUE(Has(out, "False")) << "the click at 4 s still came";
  // On failure the last 300 characters are shown; the size check keeps the unsigned subtraction
  // from wrapping on shorter output.
  EXPECT_TRUE(Has(out, "seconds=6.0")) << out.substr(out.size() > 300 ? out.size() - 300 : 0);
}

}  // namespace
}  // namespace tuvari::test
