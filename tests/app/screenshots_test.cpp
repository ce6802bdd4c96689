#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/game_app.h"
#include "engine/audio/audio_backend.h"
#include "engine/draw/offscreen_capture.h"
#include "engine/frontend/launch_options.h"
#include "engine/frontend/standard_systems.h"
#include "meta/screen_rank_up.h"
#include "tests/scenes/session_fixture.h"
#include "tests/support/temp_dir.h"

namespace tuvari::test {
namespace {

struct Rgb {
  int r, g, b;
};

// The share of pixels within 30 levels of a colour, over a sparse grid.
double ShareOf(const PixelImage& shot, Rgb colour) {
  int near = 0;
  int seen = 0;
  for (size_t i = 0; i + 3 < shot.rgba.size(); i += 4 * 7) {
    ++seen;
    near += std::abs(shot.rgba[i] - colour.r) < 30 && std::abs(shot.rgba[i + 1] - colour.g) < 30 &&
            std::abs(shot.rgba[i + 2] - colour.b) < 30;
  }
  return seen ? static_cast<double>(near) / seen : 0;
}

size_t Colours(const PixelImage& shot) {
  std::set<std::uint32_t> colours;
  for (size_t i = 0; i + 3 < shot.rgba.size(); i += 4 * 13)
    colours.insert(shot.rgba[i] << 16 | shot.rgba[i + 1] << 8 | shot.rgba[i + 2]);
  return colours.size();
}

constexpr Rgb kSplashYellow{250, 199, 51};

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameState(); }
  void TearDown() override { ResetGameState(); }
  // A headless run of the game from launch, with its screenshot.
  PixelImage Run(double seconds, const std::string& name, std::string& out) {
    LaunchOptions options;
    options.headless = true;
    options.seconds = seconds;
    options.dataDir = (dir / ("data-" + name)).string();
    options.screenshotFile = (dir / (name + ".png")).string();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunGame(options), 0);
    out = ::testing::internal::GetCapturedStdout();
    return ReadImage(options.screenshotFile);
  }

  testing::TempDir temp;
  const std::filesystem::path& dir = temp.Path();
};

TEST_F(ScreenshotTest, TheHeadlessRunShowsTheSplashThenTheHomeScreen) {
  std::string out;
  const PixelImage splash = Run(1, "splash", out);
  EXPECT_NE(out.find("headless: scene=Startup frames=60 seconds=1.000"), std::string::npos);
  ASSERT_EQ(splash.width, 540);
  ASSERT_EQ(splash.height, 960);
  EXPECT_GT(ShareOf(splash, kSplashYellow), 0.5);

  const PixelImage home = Run(4, "home", out);
  EXPECT_NE(out.find("Done loading player: now load home"), std::string::npos);
  EXPECT_NE(out.find("headless: scene=Home frames=240 seconds=4.000"), std::string::npos);
  ASSERT_EQ(home.width, 540);
  ASSERT_EQ(home.height, 960);
  EXPECT_LT(ShareOf(home, kSplashYellow), 0.05) << "the splash is gone";
  EXPECT_GT(Colours(home), 10u);
}

// The rank-up screen of a classic session, drawn as the --screenshot run draws its last frame.
class RankUpScreenshotTest : public SessionTest {};

TEST_F(RankUpScreenshotTest, TheRankUpScreenDrawsOverTheRound) {
  AddStandardSystems(engine);
  Launch();
  ASSERT_TRUE(ReachHome() && Settle());
  const PixelImage home = RenderOffscreen(engine);
  ASSERT_TRUE(PlayClassic());
  Die(35);
  ASSERT_TRUE(StepUntil([this] { return Shown(Ui()._RankUpScreen); }, 2));
  engine.StepSeconds(2.5);  // counted up, the strip scrolled
  testing::TempDir temp;
  const std::filesystem::path file = temp.Path() / "rank-up.png";
  ASSERT_TRUE(CaptureToPng(engine, file.string()));
  const PixelImage shot = ReadImage(file.string());
  ASSERT_EQ(shot.width, 540);
  ASSERT_EQ(shot.height, 960);
  EXPECT_GT(Colours(shot), 10u);
  size_t differing = 0;
  for (size_t i = 0; i < shot.rgba.size() && i < home.rgba.size(); i += 4) differing += shot.rgba[i] != home.rgba[i];
  EXPECT_GT(differing, shot.rgba.size() / 4 / 3) << "the screen covers most of what was there";
}

}  // namespace
}  // namespace tuvari::test
