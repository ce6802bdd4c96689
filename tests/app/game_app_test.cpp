#include "app/game_app.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

#include <filesystem>
#include <set>

#include "engine/draw/offscreen_capture.h"
#include "engine/frontend/launch_options.h"

namespace tuvari::test {
namespace {

TEST(GameAppTest, AHeadlessRunWithAScreenshotWritesTheLastFrameAtTheWindowSize) {
  testing::TempDir temp;
  const std::filesystem::path dir = temp.Path();
  LaunchOptions options;
  options.headless = true;
  options.seconds = 1;
  options.dataDir = (dir / "data").string();
  options.screenshotFile = (dir / "shot.png").string();
  options.width = 270;
  options.height = 480;
  std::filesystem::create_directories(dir);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(RunGame(options), 0);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Need to create user"), std::string::npos);
  EXPECT_NE(out.find("headless: scene=Startup frames=60 seconds=1.000"), std::string::npos);
  const PixelImage shot = ReadImage(options.screenshotFile);
  ASSERT_EQ(shot.width, 270);
  ASSERT_EQ(shot.height, 480);
  std::set<std::uint32_t> colours;
  for (size_t i = 0; i + 3 < shot.rgba.size(); i += 4 * 13)
    colours.insert(shot.rgba[i] << 16 | shot.rgba[i + 1] << 8 | shot.rgba[i + 2]);
  EXPECT_GT(colours.size(), 10u);
  std::filesystem::remove_all(dir);
}

TEST(GameAppTest, AnUnreadableScriptEndsTheRunWithAnError) {
  LaunchOptions options;
  options.headless = true;
  options.scriptFile = "/nonexistent/script.txt";
  EXPECT_EQ(RunGame(options), 2);
}

}  // namespace
}  // namespace tuvari::test
