/*
 * Plays rounds from a launched home screen and checks what each way of ending one leaves behind:
 * the active scene, the shown panels, the saved profile and the counters. A test acts through
 * named clicks, Die or RoundHooks, then steps the engine until the outcome shows, because delays
 * and scene changes need frames to pass. Loaded() counts a scene's loads since launch, which tells
 * a reload from staying in the scene. The fixture resets the global state around each test, so a
 * value written to GameConstants here does not reach the next one.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "foundation/service_root.h"
#include "gameplay/pipe_pair.h"
#include "meta/egg_reward_controller.h"
#include "meta/quest_map.h"
#include "meta/rank_system.h"
#include "meta/screen_rank_up.h"
#include "meta/uni_navigation.h"
#include "tests/meta/stored_profile.h"
#include "tests/scenes/session_fixture.h"

namespace tuvari::test {
namespace {

using Rank = Enums::Rank;

class RoundSessionTest : public SessionTest {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test runs without a home screen.
    ASSERT_TRUE(LaunchHome());
  }
  static std::optional<JsonValue> Stored(std::string_view key) { return StoredProfileMember(key); }
  bool RankUpShown() { return Shown(Ui()._RankUpScreen); }
};

TEST_F(RoundSessionTest, EnteringTheClassicSceneHidesTheHomeScreenAndShowsTheInGameButtons) {
  ASSERT_TRUE(PlayClassic());
  UIController& ui = Ui();
  EXPECT_FALSE(Shown(ui._Home));
  EXPECT_FALSE(Shown(ui._Navigation));
  EXPECT_FALSE(Shown(ui._Currencies));
  EXPECT_TRUE(Shown(ui.HomeButton));
  EXPECT_TRUE(Shown(ui.helmetButton));
  // The fallback of -1 tells a stored 0 from a key that was never written. PlayClassic presses and
  // releases with no frame between, so this is the short-tap value; the long-press test expects 1.
  EXPECT_EQ(PlayerPrefs::GetInt("GodMode", -1), 0);
  EXPECT_EQ(engine.Scenes().GetActiveScene().GetBuildIndex(), 2);
}

TEST_F(RoundSessionTest, AClassicDeathThatRaisesTheRankShowsTheRankUpScreenAndDoneReturnsHome) {
  ASSERT_TRUE(PlayClassic());
  const float before = Profile()._Feathers;
  // A fresh profile stands at Bronze5, and a score of 35 is enough to lift it to Silver5; the
  // score of 3 in the next test is not.
  Die(35);
  engine.StepSeconds(0.9);
  EXPECT_FALSE(RankUpShown()) << "the branch runs 1 s after the death";
  // With the 0.9 s already stepped, the screen has to appear between 0.9 s and 1.4 s after the
  // death.
  ASSERT_TRUE(StepUntil([this] { return RankUpShown(); }, 0.5));

  EXPECT_EQ(Profile()._CurrentRank, Rank::Silver5);
  EXPECT_FALSE(GameConstants::ClassicMode::rankJumped);
  EXPECT_FALSE(GameConstants::ClassicMode::tierJumped);
  EXPECT_TRUE(EventLogged(RankSystem::kRankEvent, "new_rank", "Silver5"));
  EXPECT_EQ(Profile()._Feathers, before + 10000);
  ASSERT_TRUE(Stored("_Feathers"));
  EXPECT_EQ(Json::AsFloat(*Stored("_Feathers")), before + 10000) << "the reward is saved with the rank";
  EXPECT_EQ(Json::AsInt(*Stored("_CurrentRank")), static_cast<int>(Rank::Silver5));
  EXPECT_EQ(Loaded("Trophy"), 1) << "no reload behind the screen";

  EXPECT_FALSE(Click("RankUpDoneButton")) << "the done control waits for the count-up";
  engine.StepSeconds(2.1);
  ASSERT_TRUE(Click("RankUpDoneButton"));
  ASSERT_TRUE(StepUntil([this] { return !RankUpShown(); }));  // hidden once "Home" has loaded
  EXPECT_EQ(ActiveScene(), "Home");
  EXPECT_FALSE(Shown(Ui()._Gameplay));
  EXPECT_TRUE(Shown(Ui()._Navigation));
  EXPECT_TRUE(Shown(Ui()._Currencies));
  EXPECT_EQ(UniNavigation::Instance()->selectedIndex, 2);
  EXPECT_FALSE(Shown(Ui()._Home)) << "the home screen follows 0.05 s later";
  ASSERT_TRUE(ReachHome());
}

TEST_F(RoundSessionTest, AClassicDeathWithoutARiseReloadsTheSceneForTheNextRound) {
  ASSERT_TRUE(PlayClassic());
  // Switched on by hand, so that the check for a hidden overlay further down cannot pass just
  // because nothing had shown it.
  Ui()._Gameplay->SetActive(true);
  Die(3);
  // The first load came from PlayClassic, the second is the reload. Settle then waits for the
  // clouds to go, by which time the load callback has run.
  ASSERT_TRUE(StepUntil([this] { return Loaded("Trophy") == 2; }) && Settle());
  EXPECT_FALSE(RankUpShown());
  EXPECT_EQ(Profile()._CurrentRank, Rank::Bronze5);
  EXPECT_TRUE(EventLogged(RankSystem::kRankEvent, "new_rank", "Bronze5"));
  EXPECT_TRUE(Stored("_CurrentRank")) << "saved after every classic death";
  EXPECT_EQ(GameConstants::ClassicMode::deathCount, 1);
  EXPECT_FALSE(Shown(Ui()._Gameplay)) << "the reload's callback hides the overlay";
  EXPECT_TRUE(Shown(Ui().HomeButton));
}

TEST_F(RoundSessionTest, EveryDeathCountsTowardTheSeventhAdvert) {
  // This death is the seventh: 6 + 1 reaches the limit and the counter starts over at 0. A count
  // of 7 would mean no wrap, a 6 that the death was not counted.
  GameConstants::adsDeathCounter = 6;
  ASSERT_TRUE(PlayClassic());
  Die(1);
  ASSERT_TRUE(StepUntil([this] { return Loaded("Trophy") == 2; }));
  EXPECT_EQ(GameConstants::adsDeathCounter, 0);
}

TEST_F(RoundSessionTest, TheHelmetButtonWithNoneLeftEndsTheRoundAndOpensTheShop) {
  ASSERT_TRUE(PlayClassic());
  int stops = 0;
  GameController::OnStop.Add([&] { ++stops; });
  ASSERT_TRUE(Click("HelmetButton"));
  EXPECT_FALSE(GameController::inst->IsGamePlaying());
  EXPECT_EQ(stops, 1);
  ASSERT_TRUE(ReachScene("Home"));
  EXPECT_EQ(UniNavigation::Instance()->selectedIndex, 1);
  EXPECT_TRUE(Shown(Ui()._Home));
  EXPECT_FALSE(Shown(Ui()._Currencies));
  EXPECT_FALSE(Shown(Ui().helmetButton));
  // The round ended through a stop and not through GameOver, so the counter that a death raises
  // stays at 0.
  EXPECT_EQ(GameConstants::ClassicMode::deathCount, 0) << "no death bookkeeping";
}

TEST_F(RoundSessionTest, AHelmetCarriedOverFromAnEarlierRoundIsPutOnAgain) {
  GameConstants::helmetOn = 1;
  int equipped = 0;
  // The scene's helmet hook subscribes after the in-game interface was enabled.
  engine.Scenes().sceneLoaded.Add([&](const Scene& scene) {
    if (scene.GetName() != "Trophy") return;
    if (Event<>* equip = RoundHooks::EquipHelmetEvent()) equip->Add([&] { ++equipped; });
  });
  ASSERT_TRUE(PlayClassic());
  EXPECT_EQ(equipped, 1);
}

// The badge under the helmet button shows a worn helmet only: it goes when a
// pipe hit uses the helmet up, and the round goes on.
TEST_F(RoundSessionTest, TheWornHelmetBadgeGoesWhenAPipeHitUsesTheHelmetUp) {
  GameConstants::helmetsCount = 2;
  ASSERT_TRUE(PlayClassic());
  // The badge is inactive until a helmet is worn, and a plain Find sees active objects only.
  GameObject* badge = engine.FindIncludingInactive("HelmetBadge");
  ASSERT_NE(badge, nullptr);
  ASSERT_TRUE(Click("HelmetButton"));
  engine.StepFrames(2);
  ASSERT_TRUE(badge->ActiveInHierarchy());

  PipePair* pair = engine.FindObjectOfType<PipePair>();
  ASSERT_NE(pair, nullptr);
  GameObject* bird = engine.Find("Bird");
  ASSERT_NE(bird, nullptr);
  // Puts the bird right on the upper pipe, so the hit comes within the next frames and does not
  // depend on how the bird flies.
  bird->GetTransform().SetPosition(pair->_PipeTop->GetTransform().GetPosition());
  engine.StepFrames(3);
  EXPECT_TRUE(GameController::inst->IsGamePlaying()) << "the helmet took the hit";
  EXPECT_TRUE(badge->ActiveInHierarchy()) << "still worn while it blinks out";
  ASSERT_TRUE(StepUntil([] { return GameConstants::helmetOn == 0; }, 3));
  // The badge may follow the cleared flag one frame later.
  engine.StepFrames(1);
  EXPECT_FALSE(badge->ActiveInHierarchy());
  // One of the two helmets is gone after both the click and the hit, so the pair of them costs a
  // single helmet.
  EXPECT_EQ(GameConstants::helmetsCount, 1);
}

TEST_F(RoundSessionTest, TheHomeButtonStopsTheRoundAndAnotherPressDuringTheChangeIsIgnored) {
  ASSERT_TRUE(PlayClassic());
  EXPECT_TRUE(GameController::inst->IsGamePlaying());
  ASSERT_TRUE(Click("HomeButton"));
  EXPECT_FALSE(GameController::inst->IsGamePlaying());
  // The click still reaches the button and returns true; that it has no effect shows below, in two
  // loads of "Home" (launch and return) and a single log line.
  EXPECT_TRUE(Click("HomeButton"));
  ASSERT_TRUE(ReachScene("Home"));
  EXPECT_EQ(Loaded("Home"), 2);
  EXPECT_EQ(UniNavigation::Instance()->selectedIndex, 2);
  EXPECT_TRUE(Shown(Ui()._Home));
  EXPECT_TRUE(Shown(Ui()._Currencies));
  EXPECT_FALSE(Shown(Ui().HomeButton));
  EXPECT_EQ(std::count_if(Log::History().begin(), Log::History().end(),
                          [](const LogMessage& l) { return l.message == "Home button"; }),
            1);
}

TEST_F(RoundSessionTest, HomePressedInTheSecondAfterADeathWinsOverTheNextRound) {
  ASSERT_TRUE(PlayClassic());
  Die(2);
  // The death's branch is due 1 s after the death, so pressing at 0.7 s leaves 0.3 s in which both
  // changes are pending.
  engine.StepSeconds(0.7);
  ASSERT_TRUE(Click("HomeButton"));  // the clouds cover while the death's branch comes due
  ASSERT_TRUE(ReachScene("Home"));
  // Steps well past the moment the branch was due, so a late reload of the round would show up in
  // the checks below.
  engine.StepSeconds(1);
  EXPECT_EQ(ActiveScene(), "Home");
  EXPECT_EQ(Loaded("Trophy"), 1);
  EXPECT_TRUE(Shown(Ui()._Home));
  EXPECT_EQ(GameConstants::ClassicMode::deathCount, 1) << "the death still counted";
  EXPECT_EQ(App::m_PlayerProfile->_CurrentRank, Rank::Bronze5);
}

TEST_F(RoundSessionTest, AQuestRoundAdvancesOnAWinReloadsOnADeathAndReturnsHomeAfterTheWorld) {
  using Quest = GameConstants::QuestMode;
  ASSERT_TRUE(Click("QuestButton"));
  ASSERT_TRUE(ReachScene("OG"));
  EXPECT_TRUE(Quest::questMode);

  Die(2);  // a death: the same world and level again
  ASSERT_TRUE(StepUntil([this] { return Loaded("OG") == 2; }) && Settle());
  EXPECT_EQ(Quest::deathCount, 1);
  EXPECT_EQ(Quest::currentLevel, Quest::WorldLevels::level1);

  Quest::currentLevelCompleted = true;  // the finish pipe of level 1
  // The level change and the cleared death count are expected as soon as this call returns, with
  // no frame stepped; only the scene's reload, the third load of "OG", has to be waited for.
  RoundHooks::ShowRewardWindow(true);
  EXPECT_EQ(Quest::currentLevel, Quest::WorldLevels::level2);
  EXPECT_EQ(Quest::deathCount, 0);
  EXPECT_EQ(Profile()._GameLevel, 1);
  ASSERT_TRUE(StepUntil([this] { return Loaded("OG") == 3; }) && Settle());

  // Jumps over the levels between, since only completing the last one ends the world and leads
  // home.
  Quest::currentLevel = Quest::WorldLevels::level5;  // the world's last level
  Quest::currentLevelCompleted = true;
  RoundHooks::ShowRewardWindow(true);
  EXPECT_TRUE(GameConstants::worldComplete);
  engine.StepSeconds(0.9);
  EXPECT_EQ(ActiveScene(), "OG") << "home 1 s later";
  ASSERT_TRUE(ReachScene("Home", 2));
  // The quest round is over; the round controller now is the home demo flight's.
  ASSERT_TRUE(GameController::inst);
  EXPECT_EQ(GameController::inst->GetGameObject().GetParent(), engine.Find("HomeDemo"));
  EXPECT_EQ(UniNavigation::Instance()->selectedIndex, 3);
  EXPECT_TRUE(Shown(QuestMap::MapParent()));
  EXPECT_FALSE(Shown(Ui()._Currencies));
  EXPECT_FALSE(Quest::questMode);
}

TEST_F(RoundSessionTest, ALongPressStoresGodModeAndStartsOneSecondAfterTheThreshold) {
  ASSERT_TRUE(Press("PlayButton"));
  const double pressed = engine.GetTime().gameTime;
  EXPECT_TRUE(Shown(Handle<GameObject>(engine.Find("GodSlider"))));
  // Released after the 2 s threshold but before the start at 3 s, so the release falls into the
  // waiting time. The single load at the end shows that it does not start a second round.
  engine.StepSeconds(2.5);
  ASSERT_TRUE(Release("PlayButton"));
  ASSERT_TRUE(StepUntil([this] { return ActiveScene() == "Trophy"; }));
  EXPECT_EQ(PlayerPrefs::GetInt("GodMode", -1), 1);
  EXPECT_TRUE(Logged("True"));
  // Threshold at 2 s, start 1 s later, then the cloud cover before the load.
  EXPECT_GE(loadTimes.back() - pressed, 3.0);
  EXPECT_LT(loadTimes.back() - pressed, 3.8);
  EXPECT_EQ(Loaded("Trophy"), 1);
}

}  // namespace
}  // namespace tuvari::test
