#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/game_app.h"
#include "engine/audio/audio_backend.h"
#include "engine/draw/offscreen_capture.h"
#include "engine/frontend/launch_options.h"
#include "engine/frontend/standard_systems.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/ai.h"
#include "gameplay/ai_setup.h"
#include "gameplay/rivals_controller.h"
#include "gameplay/rivals_pipes.h"
#include "gameplay/rivals_player.h"
#include "meta/screen_rank_up.h"
#include "tests/scenes/scripted_flight.h"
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
  PixelImage Run(double seconds, const std::string& name, std::string& out, int width = 540, int height = 960) {
    LaunchOptions options;
    options.headless = true;
    options.seconds = seconds;
    options.width = width;
    options.height = height;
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

Rgb PixelAt(const PixelImage& shot, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(shot.width) + static_cast<size_t>(x)) * 4;
  return {shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2]};
}

// The stretches of a pixel row in the tabs' orange, as [first, last] columns.
std::vector<std::pair<int, int>> OrangeRuns(const PixelImage& shot, int y) {
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < shot.width; ++x) {
    const Rgb p = PixelAt(shot, x, y);
    if (p.r < 200 || p.b > 120 || p.g > 190) continue;
    if (!runs.empty() && runs.back().second == x - 1)
      runs.back().second = x;
    else
      runs.push_back({x, x});
  }
  return runs;
}

std::string Listed(const std::vector<std::pair<int, int>>& runs) {
  std::string out;
  for (auto [from, to] : runs) out += " " + std::to_string(from) + ".." + std::to_string(to);
  return out;
}

// The tab bar's five tabs stand at the bottom of a 1080-wide layout that every
// screen shape given by size shows whole, each tab where that layout puts it.
TEST_F(ScreenshotTest, EveryPhoneShapeGivenBySizeShowsTheWholeTabBar) {
  struct Shape {
    int width, height;
  };
  const Shape shapes[] = {{540, 960}, {1080, 1920}, {720, 1600}, {1080, 2400}, {1170, 2532}, {768, 1024}};
  for (const Shape& shape : shapes) {
    const std::string name = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    std::string out;
    const PixelImage home = Run(4, "home-" + name, out, shape.width, shape.height);
    ASSERT_EQ(home.width, shape.width) << name;
    ASSERT_EQ(home.height, shape.height) << name;
    const float scale = std::min(shape.width / 1080.0f, shape.height / 1920.0f);
    // The lower part of every tab, under its icon.
    const std::vector<std::pair<int, int>> runs = OrangeRuns(home, static_cast<int>(shape.height - 45 * scale));
    // Whole tabs only (the selected one carries its label, the locked earn tab is grey).
    std::vector<std::pair<int, int>> tabs;
    for (auto run : runs)
      if (run.second - run.first > 150 * scale) tabs.push_back(run);
    ASSERT_GE(tabs.size(), 2u) << name << ":" << Listed(runs);
    const float left = shape.width / 2.0f - (540 - 4) * scale, right = shape.width / 2.0f + (540 - 4) * scale;
    EXPECT_NEAR(tabs.front().first, left, 2 + 2 * scale) << name << ": the left tab's edge" << Listed(runs);
    EXPECT_NEAR(tabs.back().second, right, 2 + 2 * scale) << name << ": the right tab's edge" << Listed(runs);
    EXPECT_GT(tabs.front().first, 0) << name;
    EXPECT_LT(tabs.back().second, shape.width - 1) << name;
  }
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

// The race in flight, drawn as the --screenshot run draws its last frame: the
// field and the course over the race's sky, none of the home screen over them.
class RivalsScreenshotTest : public SessionTest {
 protected:
  static bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f && std::abs(a.b - b.b) < 0.06f;
  }
  // A picture's colour at a screen point (origin at the bottom left).
  static Color At(const PixelImage& shot, Vector2 screen) {
    return shot.At(static_cast<int>(screen.x), shot.height - 1 - static_cast<int>(screen.y));
  }
  static bool OnScreen(const PixelImage& shot, Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(shot.width) && p.y < static_cast<float>(shot.height);
  }
  // Points inside each home control, clear of its label, in screen pixels.
  std::vector<std::pair<std::string, Vector2>> HomeControlPoints() {
    std::vector<std::pair<std::string, Vector2>> points;
    for (const char* name : {"PlayButton", "RivalsButton", "QuestButton", "Navigation", "Currencies"}) {
      GameObject* control = engine.FindIncludingInactive(name);
      EXPECT_NE(control, nullptr) << name;
      if (!control) continue;
      const Rect r = control->GetComponent<RectTransform>()->GetWorldRect();
      points.push_back({name, {r.x + r.width * 0.08f, r.y + r.height * 0.5f}});
    }
    return points;
  }
};

TEST_F(RivalsScreenshotTest, TheFieldAndTheCourseAreDrawnWithNoHomeInterfaceOverThem) {
  AddStandardSystems(engine);
  Random::InitState(20240611);
  Launch();
  ASSERT_TRUE(ReachHome() && Settle());
  const PixelImage home = RenderOffscreen(engine);
  const std::vector<std::pair<std::string, Vector2>> controls = HomeControlPoints();

  ASSERT_TRUE(Click("RivalsButton") && ReachScene("Rivals"));
  ASSERT_TRUE(StepUntil([this] {
    AISetup* lobby = engine.FindObjectOfType<AISetup>(true);
    return lobby && lobby->Button->interactable;
  }));
  ASSERT_TRUE(Click("StartButton"));
  Rivals::Player& bird = *engine.FindObjectOfType<Rivals::Player>(true);
  InputSystem& input = *engine.GetSystem<InputSystem>();
  auto tap = [&] {
    input.QueuePointer(PointerPhase::Down, {270, 480});
    input.QueuePointer(PointerPhase::Up, {270, 480});
  };
  ASSERT_TRUE(StepUntil([&] { return bird.GetTransform().GetPosition().x > Rivals::Player::kLeaveXWhale; }, 4));
  tap();
  for (int frame = 0; frame < 150; ++frame) {  // 2.5 s of the scripted player: the field is out, pipes in view
    if (ScriptedFlight::WantsTap(engine, bird)) tap();
    engine.Step();
  }
  ASSERT_TRUE(GameController::RoundIsPlaying());
  const PixelImage race = RenderOffscreen(engine);
  ASSERT_EQ(race.width, 540);
  ASSERT_EQ(race.height, 960);

  Camera& camera = *Camera::Main();
  const Color sky = camera.GetBackgroundColor();
  // The flock: the birds in view are drawn, not the sky, where they fly.
  int inView = 0;
  int drawn = 0;
  for (const Handle<AI>& rival : RivalsController::inst->allAI) {
    if (!rival) continue;
    const Vector3 p = camera.WorldToScreenPoint(rival->GetTransform().GetPosition());
    if (!OnScreen(race, {p.x, p.y})) continue;
    ++inView;
    drawn += !Near(At(race, {p.x, p.y}), sky);
  }
  EXPECT_GE(inView, 10);
  EXPECT_GT(drawn, inView * 9 / 10);
  // The course: each pipe half in view is drawn in the pipes' colour.
  int halves = 0;
  for (Rivals::Pipes* pipe : engine.FindObjectsOfType<Rivals::Pipes>()) {
    for (GameObject* half : {pipe->_PipeTop.Get(), pipe->_PipeBottom.Get()}) {
      if (!half || !half->ActiveInHierarchy()) continue;
      const Vector3 end = half->GetTransform().GetPosition();  // the half's end at the opening
      const float towardsEdge = half == pipe->_PipeTop.Get() ? 1.5f : -1.5f;
      const Vector3 p = camera.WorldToScreenPoint({end.x, end.y + towardsEdge, 0});
      if (!OnScreen(race, {p.x, p.y})) continue;
      ++halves;
      EXPECT_FALSE(Near(At(race, {p.x, p.y}), sky)) << half->GetName() << " of pipe " << pipe->ID;
    }
  }
  EXPECT_GE(halves, 2);
  // Where the home screen's controls and bars were, the race shows through.
  for (const auto& [name, point] : controls)
    EXPECT_FALSE(Near(At(race, point), At(home, point))) << name << " is still drawn";
}

}  // namespace
}  // namespace tuvari::test
