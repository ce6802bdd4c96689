/*
 * Plays rounds in a launched session, from the press on the play button to the scene loads that
 * follow a fall. SetUp has both tests start from home, and neither of them taps, so the bird's
 * fall ends the round. One fall reloads the round at an unchanged rank; the other comes with a
 * score that raises the rank and opens the rank-up screen.
 */
#include <gtest/gtest.h>

#include "meta/rank_system.h"
#include "meta/uni_navigation.h"
#include "tests/meta/stored_profile.h"
#include "tests/scenes/session_fixture.h"

namespace tuvari::test {
namespace {

// Sessions with the game's own scenes: the bird falls to the ground unless tapped.
class GameSceneSessionTest : public SessionTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LaunchHome());
  }
  bool RankUpShown() { return Shown(Ui()._RankUpScreen); }
};

TEST_F(GameSceneSessionTest, TheClassicSceneShowsTheInGameButtonsAndAFallWithoutARiseReloadsIt) {
  ASSERT_TRUE(Press("PlayButton") && Release("PlayButton"));
  ASSERT_TRUE(StepUntil([this] { return ActiveScene() == "Trophy"; }));
  EXPECT_EQ(engine.Scenes().GetActiveScene().GetBuildIndex(), 2);
  ASSERT_TRUE(StepUntil([this] { return Shown(Ui().HomeButton); }, 1));
  EXPECT_TRUE(Shown(Ui().helmetButton));
  EXPECT_FALSE(Shown(Ui()._Home));
  EXPECT_FALSE(Shown(Ui()._Navigation));
  // Two loads are the entry plus one reload. The active scene's name could not show this, as it is
  // "Trophy" before and after.
  ASSERT_TRUE(StepUntil([this] { return Loaded("Trophy") == 2; }, 8)) << "the bird falls, then the next round";
  EXPECT_FALSE(RankUpShown());
  EXPECT_EQ(GameConstants::ClassicMode::deathCount, 1);
  EXPECT_EQ(App::m_PlayerProfile->_CurrentRank, Enums::Rank::Bronze5);
}

TEST_F(GameSceneSessionTest, AFallAfterTwentyFivePipesRaisesTheRankAndTheScreenPaysForIt) {
  ASSERT_TRUE(Press("PlayButton") && Release("PlayButton"));
  ASSERT_TRUE(StepUntil([this] { return ActiveScene() == "Trophy" && GameController::RoundIsPlaying(); }));
  ScoreController::Instance()->SetScore(25);  // as if 25 pipes were passed
  ASSERT_TRUE(StepUntil([this] { return RankUpShown(); }, 8));
  // A negative place would pass the comparison below by itself, so the score has to prove it is
  // drawn first.
  ASSERT_GE(DrawPlace("Canvas"), 0) << "the round's score";
  EXPECT_LT(DrawPlace("Canvas"), DrawPlace("Interface")) << "the rank-up screen covers the score";
  EXPECT_EQ(App::m_PlayerProfile->_CurrentRank, Enums::Rank::Bronze1);
  EXPECT_EQ(App::m_PlayerProfile->_Feathers, 4000);
  // The stored profile is read besides the live one: the reward has to be saved by the time the
  // screen shows.
  EXPECT_EQ(Json::AsFloat(*StoredProfileMember("_Feathers")), 4000.0f);
  engine.StepSeconds(2.1);
  ASSERT_TRUE(Click("RankUpDoneButton"));
  ASSERT_TRUE(ReachHome());
  EXPECT_EQ(ActiveScene(), "Home");
  EXPECT_EQ(UniNavigation::Instance()->selectedIndex, 2);
  EXPECT_FALSE(Shown(Ui().HomeButton)) << "left behind with the round";
}

}  // namespace
}  // namespace tuvari::test
