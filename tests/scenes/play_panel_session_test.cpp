/*
 * Starts each session on the home screen and checks the controls beside the play button in two
 * ways: where they are drawn and what they start. The layout test runs once for each size in
 * LayoutSizes(), changing the screen size after the launch and comparing screen rectangles. The
 * other tests press the controls, then read the selected mode and the scene load counts to tell
 * which kind of round began.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "foundation/service_root.h"
#include "tests/scenes/layout_inspection.h"
#include "tests/scenes/layout_session.h"
#include "tests/scenes/session_fixture.h"

namespace tuvari::test {
namespace {

// The home screen's play panel around the play button: the mode toggle on its
// left, the RIVALS button on its right.
class PlayPanelSessionTest : public SessionTest {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on standing at
  // home.
  void SetUp() override {
    ASSERT_TRUE(LaunchHome());
  }
  GameModeController& Modes() { return *Context::Instance->GetGameModeController(); }
  Rect ScreenRect(const char* name) {
    // A missing object is recorded as a failure and yields an empty rectangle, so the remaining
    // names are still checked.
    GameObject* object = engine.Find(name);
    EXPECT_NE(object, nullptr) << name;
    return object ? ScreenRectOf(*object) : Rect{};
  }
  static bool Overlap(const Rect& a, const Rect& b) { return SharedArea(a, b) > 0; }
};

class PlayPanelLayoutTest : public PlayPanelSessionTest, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(PlayPanelLayoutTest, TheModeToggleAndTheRivalsButtonFitBesidePlayAndQuest) {
  const auto [width, height] = GetParam();
  engine.SetScreenSize(width, height);
  // The session was laid out before the size changed, so a frame runs before any rectangle is
  // read.
  engine.Step();
  const std::vector<const char*> added = {"ModeToggle", "QuestModeToggle", "ClassicModeToggle", "RivalsButton"};
  const std::vector<const char*> around = {"PlayButton", "QuestButton", "QuestMapButton", "Navigation", "Currencies"};
  for (const char* name : added) {
    const Rect r = ScreenRect(name);
    EXPECT_GE(r.x, 0) << name;
    EXPECT_GE(r.y, 0) << name;
    EXPECT_LE(r.x + r.width, static_cast<float>(width)) << name;
    EXPECT_LE(r.y + r.height, static_cast<float>(height)) << name;
    for (const char* other : around) EXPECT_FALSE(Overlap(r, ScreenRect(other))) << name << " over " << other;
  }
  EXPECT_FALSE(Overlap(ScreenRect("ModeToggle"), ScreenRect("RivalsButton")));
  EXPECT_FALSE(Overlap(ScreenRect("QuestModeToggle"), ScreenRect("ClassicModeToggle")));
}

// The size's name becomes the test's suffix, which GoogleTest requires to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Screens, PlayPanelLayoutTest, ::testing::ValuesIn(LayoutSizes()),
                         [](const auto& info) { return info.param.Name(); });

TEST_F(PlayPanelSessionTest, TheModeToggleSetsTheNextStartsModeAndPlayStillPlaysClassic) {
  EXPECT_EQ(Modes()._lastSelectedGameMode, TGameMode::Classic);
  ASSERT_TRUE(Click("ClassicModeToggle"));
  ASSERT_TRUE(Click("QuestModeToggle"));
  EXPECT_EQ(Modes()._lastSelectedGameMode, TGameMode::Quest);
  // Quest is selected at this point, so the classic start has to put the mode back to Classic
  // itself.
  ASSERT_TRUE(PlayClassic());
  EXPECT_EQ(Loaded("OG"), 0);
  EXPECT_EQ(Modes()._lastSelectedGameMode, TGameMode::Classic);
}

// A loader that cannot load (its object switched off) never calls back: the
// start must not stay pending, or the play button would stay dead.
TEST_F(PlayPanelSessionTest, AStartTheLoaderCannotRunLeavesThePlayButtonWorking) {
  GameObject& root = Context::Instance->GetGameObject();
  root.SetActive(false);
  ASSERT_TRUE(Press("PlayButton") && Release("PlayButton"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(ActiveScene(), "Home");
  EXPECT_FALSE(Modes().IsStartPending());
  root.SetActive(true);
  engine.StepSeconds(0.2);  // past the button's short lock
  ASSERT_TRUE(PlayClassic());
  // A count of one also shows that the failed start was not kept and run once the object came back
  // on.
  EXPECT_EQ(Loaded("Trophy"), 1);
}

}  // namespace
}  // namespace tuvari::test
