/*
 * Exercises the switchboard that turns the game's panels on and off: after the splash, after a
 * round, on a share, in the wrong orientation and when a service asks for a notice. The tests
 * bring panels and static game state into a known condition, call the switchboard and read back
 * active flags, texts and stored preferences. Since the fixture starts its panels hidden, a test
 * switches a panel on first where it wants to see it being hidden.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "player/game_constants.h"
#include "services/service_hooks.h"
#include "tests/meta/shell_fixture.h"

namespace tuvari::test {
namespace {

struct SplashCase {
  const char* name;
  bool shutdownFlag;
  const char* messengerId;
  // True expects home with its navigation and currencies; false expects the shutdown notice in
  // their place. An empty messenger id leads to the notice even when the shutdown flag is off.
  bool home;
};

class HideSplashTest : public ShellTest, public ::testing::WithParamInterface<SplashCase> {};

TEST_P(HideSplashTest, ShowsHomeOrOnlyTheShutdownNotice) {
  const SplashCase& c = GetParam();
  MakeProfile()._tgID = c.messengerId;
  App::isShutdown = c.shutdownFlag;
  ui->_Currencies->SetActive(true);
  // Drops what the setup logged, so the final check covers HideSplash alone.
  Log::ClearHistory();
  ui->HideSplash();
  EXPECT_EQ(Shown(ui->_Home), c.home);
  EXPECT_EQ(Shown(ui->_Navigation), c.home);
  EXPECT_EQ(Shown(ui->_Currencies), c.home);
  EXPECT_EQ(Shown(ui->_Shutdown), !c.home);
  EXPECT_TRUE(Log::History().empty());
}

INSTANTIATE_TEST_SUITE_P(Launch, HideSplashTest,
                         ::testing::Values(SplashCase{"Messenger", false, "42", true},
                                           SplashCase{"ShutdownFlag", true, "42", false},
                                           SplashCase{"NoMessengerId", false, "", false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ShellTest, DefaultStateAfterQuestAndClassicRounds) {
  struct Case {
    bool quest;
    bool currencies;
    bool map;
  } cases[] = {{true, false, true}, {false, true, false}};
  // The order of the rows matters: the quest round leaves the map open and the currencies hidden,
  // so the classic round that follows has to close the one and show the other.
  for (const Case& c : cases) {
    GameConstants::QuestMode::questMode = c.quest;
    ui->_Gameplay->SetActive(true);
    ui->HomeButton->SetActive(true);
    ui->helmetButton->SetActive(true);
    ui->SetDefaultState();
    EXPECT_TRUE(Shown(ui->_Home));
    EXPECT_TRUE(Shown(ui->_Navigation));
    EXPECT_EQ(Shown(ui->_Currencies), c.currencies);
    EXPECT_EQ(Shown(quest->mapParent), c.map);
    EXPECT_FALSE(Shown(ui->_Gameplay));
    EXPECT_FALSE(Shown(ui->HomeButton));
    EXPECT_FALSE(Shown(ui->helmetButton));
    EXPECT_FALSE(GameConstants::QuestMode::questMode);
  }
}

// The first click moves one helmet from the count to the head, 1 to 0, and stores both values.
// With helmetOn set, the second click must leave the new count of 3 untouched and raise no event.
TEST_F(ShellTest, HelmetButtonPutsOneOnOnceThenDoesNothingWhileWorn) {
  GameConstants::UpdateHelmetCount(1);
  int equipped = 0;
  ui->EquipHelmet.Add([&] { ++equipped; });

  ui->helmetClicked();
  EXPECT_EQ(GameConstants::helmetsCount, 0);
  EXPECT_EQ(GameConstants::helmetOn, 1);
  EXPECT_EQ(equipped, 1);
  EXPECT_EQ(ui->_helmetCounterText->GetText(), "0");
  EXPECT_EQ(Pref(PreferenceKeys::helmetOn), 1);
  EXPECT_EQ(Pref(PreferenceKeys::helmetsCount), 0);

  GameConstants::UpdateHelmetCount(3);
  ui->helmetClicked();
  EXPECT_EQ(GameConstants::helmetsCount, 3);
  EXPECT_EQ(equipped, 1);
  EXPECT_EQ(ui->_helmetCounterText->GetText(), "3") << "the count's own refresh";
}

TEST_F(ShellTest, HelmetCounterShowsZeroForAnyCountAtOrBelowZero) {
  for (auto [count, text] : {std::pair{-4, "0"}, {0, "0"}, {7, "7"}}) {
    // Written straight to the field, because UpdateHelmetCount would refresh the text by itself.
    GameConstants::helmetsCount = count;
    ui->UpdateHelmetText();
    EXPECT_EQ(ui->_helmetCounterText->GetText(), text);
  }
}

TEST_F(ShellTest, PutOnHelmetRaisesOnlyWithListeners) {
  ui->PutOnHelmet();  // no listener: nothing to run
  int raised = 0;
  ui->EquipHelmet.Add([&] { ++raised; });
  ui->PutOnHelmet();
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(GameConstants::helmetsCount, 0) << "puts on without spending";
}

TEST_F(ShellTest, MusicTogglePressedTwiceReturnsToItsFirstState) {
  const std::string key = PreferenceKeys::Prefixed(PreferenceKeys::musicOff);
  ui->musicPressed();
  // The key stores "off", so 1 means silent. The default of -1 tells a missing key from a stored
  // 0.
  EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 1);
  EXPECT_EQ(ui->musicImage->GetSprite(), ui->musicOff);
  ui->musicPressed();
  EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0);
  EXPECT_EQ(ui->musicImage->GetSprite(), ui->musicOn);
}

TEST_F(ShellTest, FirstShareRewardIsGrantedOnce) {
  ui->ShareSuccessful();
  EXPECT_TRUE(Shown(ui->shareRewardPanel));
  EXPECT_EQ(GameConstants::helmetsCount, 2);
  EXPECT_EQ(Pref(PreferenceKeys::firstShareDone), 1);
  EXPECT_EQ(ui->_helmetCounterText->GetText(), "2");

  // The panel is closed before the second share; otherwise it would still be showing from the
  // first and prove nothing.
  ui->DisableShareRewardPanel();
  EXPECT_FALSE(Shown(ui->shareRewardPanel));
  ui->ShareSuccessful();
  EXPECT_FALSE(Shown(ui->shareRewardPanel));
  EXPECT_EQ(GameConstants::helmetsCount, 2);
}

TEST_F(ShellTest, ShareHintsFollowTheFirstShare) {
  ShareHelmetsTextOptions* hints = nullptr;
  GameObject* done = nullptr;
  GameObject* before = nullptr;
  engine.Build([&] {
    GameObject* holder = engine.CreateObject("Hints");
    done = engine.CreateObject("Done", holder);
    before = engine.CreateObject("Before", holder);
    hints = holder->AddComponent<ShareHelmetsTextOptions>();
    hints->shareDoneObjects.push_back(done);
    hints->nonShareObjects.push_back(before);
  });
  EXPECT_FALSE(done->ActiveSelf());
  EXPECT_TRUE(before->ActiveSelf());
  // Linked only now, after the hints have shown their state from before the share. The fixture
  // leaves this field unset, and ShareSuccessful works without it.
  ui->shareHelmetsTextOptions = hints;
  ui->ShareSuccessful();
  EXPECT_TRUE(done->ActiveSelf());
  EXPECT_FALSE(before->ActiveSelf());
}

TEST_F(ShellTest, WrongOrientationHoldsTheGameClockButNotRealTimeCalls) {
  bool realTimeCall = false;
  ui->OrientationWrong(true);
  EXPECT_TRUE(Shown(ui->_OrientationWrong));
  // Scheduled while the clock is held: it has to fire within the next second even though game time
  // does not advance at all.
  Tweens::DelayedCall(0.5f, [&] { realTimeCall = true; });
  const double gameBefore = Time::GameTime();
  engine.StepSeconds(1);
  EXPECT_EQ(Time::GameTime(), gameBefore);
  EXPECT_TRUE(realTimeCall);

  ui->OrientationWrong(false);
  EXPECT_FALSE(Shown(ui->_OrientationWrong));
  engine.StepSeconds(0.5);
  EXPECT_GT(Time::GameTime(), gameBefore);
}

TEST_F(ShellTest, PopupEggScreenAndOverlay) {
  ui->GenericPopup("HELLO", "WORLD");
  EXPECT_TRUE(Shown(ui->_GenericPopup));
  EXPECT_EQ(ui->_GenericPopupTitle->GetText(), "HELLO");
  EXPECT_EQ(ui->_GenericPopupDescription->GetText(), "WORLD");

  ui->OpenGameplay(false);
  EXPECT_TRUE(Shown(ui->_Gameplay));
  // The hierarchy is checked here because the controls have their own flag and are visible only
  // while the gameplay panel around them is on.
  EXPECT_TRUE(ui->_GameplayUI->ActiveInHierarchy());
  ui->EggEarnings(EggRewardType::Trophy);
  EXPECT_FALSE(Shown(ui->_GameplayUI));
  EXPECT_TRUE(Shown(ui->_Gameplay)) << "two panels: only the controls go";
  EXPECT_TRUE(Shown(ui->_StreakEarning));
  EXPECT_EQ(ui->_StreakEarning->GetComponent<StreakScreen>()->rewardType, EggRewardType::Trophy);
}

TEST_F(ShellTest, ServiceHooksReachThePanels) {
  // The fixture does not wire this panel. The hooks it installed carry the service calls below to
  // the switchboard.
  ui->_Processing = engine.CreateObject("Processing");
  ServiceHooks::HideProcessingPanel();
  EXPECT_FALSE(ui->_Processing->ActiveSelf());
  ServiceHooks::ShowShutdownNotice("Your account is linked to another device.");
  EXPECT_TRUE(Shown(ui->_Shutdown));
  EXPECT_FALSE(ServiceHooks::IsDevicePromptActive());
}

}  // namespace
}  // namespace tuvari::test
