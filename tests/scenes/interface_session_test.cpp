/*
 * Works the interface of a launched session through clicks, screen turns and stepped time.
 * InterfaceSessionTest starts its tests at home, and GameOverTest goes on from there into a
 * classic round, while the launch test begins earlier to turn the phone during the splash. The
 * game-over tests turn on one delay: the panel shows its safe object 3 s after Open, unless it is
 * closed or the round is retried first.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "meta/uni_navigation.h"
#include "meta/panel.h"
#include "meta/ui_gameover.h"
#include "player/preference_keys.h"
#include "tests/scenes/session_fixture.h"

namespace tuvari::test {
namespace {

class InterfaceSessionTest : public SessionTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LaunchHome());
  }
};

TEST_F(InterfaceSessionTest, TabButtonsSwitchTheScreens) {
  App::m_PlayerProfile->_EarnTut = true;  // the earn tab's first visit would hide the tab bar behind its tutorial
  EXPECT_TRUE(ObjectShown("HomeScreen"));
  App::m_PlayerProfile->_InviteTut = true;  // a first opening would hide the tab bar behind its tutorial
  UnlockEarnTab();
  // Home comes last because it is the screen shown at the start; clicking its tab proves a switch
  // only once another screen has been open.
  for (auto [tab, screen, index] : {std::tuple{"ShopTab", "ShopScreen", 1}, {"NestTab", "NestScreen", 0},
                                    {"EarnTab", "EarnScreen", 3}, {"InviteTab", "InviteScreen", 4},
                                    {"HomeTab", "HomeScreen", 2}}) {
    ASSERT_TRUE(Click(tab)) << tab;
    EXPECT_TRUE(ObjectShown(screen)) << screen;
    EXPECT_EQ(UniNavigation::Instance()->selectedIndex, index);
  }
  EXPECT_FALSE(ObjectShown("ShopScreen"));
}

TEST_F(InterfaceSessionTest, TheMusicToggleStoresItsPreference) {
  const std::string key = PreferenceKeys::Prefixed(PreferenceKeys::musicOff);
  ASSERT_TRUE(Click("MusicButton"));
  // The default of -1 tells a key that was never written from a stored 0, which the second click
  // has to leave.
  EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 1);
  ASSERT_TRUE(Click("MusicButton"));
  EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0);
}

TEST_F(InterfaceSessionTest, TurningThePhoneHoldsTheGameClockBehindTheNotice) {
  engine.SetScreenSize(960, 540);
  // The new size takes effect on the interface in the next frame, hence one step after each turn.
  engine.Step();
  EXPECT_TRUE(Shown(Ui()._OrientationWrong));
  EXPECT_EQ(Time::TimeScale(), 0);
  engine.SetScreenSize(540, 960);
  engine.Step();
  EXPECT_FALSE(Shown(Ui()._OrientationWrong));
  EXPECT_EQ(Time::TimeScale(), 1);
}

// A fresh session of its own: the phone is held sideways during the splash.
class LaunchOrientationTest : public SessionTest {};

TEST_F(LaunchOrientationTest, ASidewaysPhoneSeesTheNoticeOverTheSplashAndTheLaunchGoesOnWhenTurned) {
  Launch();
  engine.SetScreenSize(960, 540);
  // Four seconds of frames go by, but the game clock stands still behind the notice, so the launch
  // must not arrive at home meanwhile.
  engine.StepSeconds(4);
  EXPECT_TRUE(Shown(Ui()._OrientationWrong)) << "the frozen launch says why";
  EXPECT_GT(DrawPlace("OrientationWrong"), DrawPlace("SplashCanvas")) << "over the splash";
  EXPECT_FALSE(Shown(Ui()._Home));
  engine.SetScreenSize(540, 960);
  engine.Step();
  EXPECT_FALSE(Shown(Ui()._OrientationWrong));
  EXPECT_TRUE(ReachHome());
}

class GameOverTest : public InterfaceSessionTest {
 protected:
  void SetUp() override {
    InterfaceSessionTest::SetUp();
    ASSERT_TRUE(PlayClassic());
    // The panel is closed when a round starts, so a search among active objects alone would miss
    // it.
    gameOver = engine.FindIncludingInactive("GameOver")->GetComponent<UIGameover>();
    ASSERT_NE(gameOver, nullptr);
  }
  bool SafeShown() { return gameOver->safe->ActiveSelf(); }

  UIGameover* gameOver = nullptr;
};

TEST_F(GameOverTest, OpeningHidesTheControlsAndShowsSafeThreeSecondsLater) {
  Ui()._Gameplay->SetActive(true);
  gameOver->Open();
  EXPECT_FALSE(Ui()._GameplayUI->ActiveSelf());
  EXPECT_TRUE(ObjectShown("PlayAgainButton"));
  // Looks at 2.9 s and again at 3.1 s, to pin the delay from both sides.
  engine.StepSeconds(2.9);
  EXPECT_FALSE(SafeShown());
  engine.StepSeconds(0.2);
  EXPECT_TRUE(SafeShown());
}

TEST_F(GameOverTest, ClosingThePanelCancelsTheDelayedSafe) {
  gameOver->Open();
  engine.StepSeconds(1);
  gameOver->GetGameObject().SetActive(false);
  // This makes 4 s since Open, well past the moment when the delay would have run out.
  engine.StepSeconds(3);
  EXPECT_FALSE(SafeShown());
}

TEST_F(GameOverTest, TheRetryReloadsTheSceneAndCancelsTheDelayedSafe) {
  gameOver->Open();
  engine.StepSeconds(1);
  ASSERT_TRUE(Click("PlayAgainButton"));
  ASSERT_TRUE(StepUntil([this] { return Loaded("Trophy") == 2; }) && Settle());
  // The pointer from SetUp is used again after the reload, so the panel has to outlive the round's
  // scene.
  EXPECT_FALSE(gameOver->GetGameObject().ActiveSelf());
  gameOver->GetGameObject().SetActive(true);  // look inside: nothing was left to show it
  engine.StepSeconds(3);
  EXPECT_FALSE(SafeShown());
}

}  // namespace
}  // namespace tuvari::test
