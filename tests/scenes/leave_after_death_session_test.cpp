#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/ui/text.h"
#include "foundation/extension_methods.h"
#include "meta/quest_map.h"
#include "meta/rank_system.h"
#include "meta/uni_navigation.h"
#include "tests/meta/stored_profile.h"
#include "tests/scenes/session_fixture.h"

namespace tuvari::test {
namespace {

using Quest = GameConstants::QuestMode;

// The round left by an in-game control in the second between a death and
// what the death leads to: the death is still counted, a classic run still
// promotes and pays, and the player stays where the control took them.
struct Leave {
  const char* name;
  const char* control;  // null: nothing pressed
  double after;         // seconds after the death
  int tab;              // the tab the player ends on
};
void PrintTo(const Leave& leave, std::ostream* out) { *out << leave.name; }

class LeaveAfterDeathSessionTest : public SessionTest, public ::testing::WithParamInterface<Leave> {
 protected:
  void SetUp() override { ASSERT_TRUE(LaunchHome()); }
  bool RankUpShown() { return Shown(Ui()._RankUpScreen); }
  // No tap: the bird falls to the ground with the run's score as given.
  bool FallWithScore(int score) {
    ScoreController::Instance()->SetScore(score);
    return StepUntil([] { return !GameController::RoundIsPlaying(); }, 5);
  }
  // The case's control pressed its seconds after the death, then home.
  bool LeaveAsTheCaseSays() {
    const Leave& leave = GetParam();
    if (!leave.control) return true;
    engine.StepSeconds(leave.after);
    return Click(leave.control) && ReachScene("Home");
  }
  static int LogCount(const std::string& text) {
    return static_cast<int>(std::count_if(Log::History().begin(), Log::History().end(),
                                          [&](const LogMessage& l) { return l.message == text; }));
  }
};

// From Bronze5 a score of 11 reaches Bronze3: 1000 x (5 - 3) feathers.
TEST_P(LeaveAfterDeathSessionTest, AClassicRiseKeepsItsRankAndFeathersWhereverThePlayerWent) {
  ASSERT_TRUE(PlayClassic());
  const float before = Profile()._Feathers;
  ASSERT_TRUE(FallWithScore(11));
  ASSERT_TRUE(LeaveAsTheCaseSays());
  ASSERT_TRUE(StepUntil([this] { return RankUpShown(); }, 3)) << "the rise shows its screen";
  engine.StepSeconds(2.1);  // the count-up before the done control
  ASSERT_TRUE(Click("RankUpDoneButton"));
  ASSERT_TRUE(StepUntil([this] { return !RankUpShown(); }));
  ASSERT_TRUE(ReachScene("Home") && ReachHome());
  engine.StepSeconds(1.5);

  EXPECT_EQ(Profile()._CurrentRank, Enums::Rank::Bronze3);
  EXPECT_EQ(Profile()._Feathers, before + 2000);
  ASSERT_TRUE(StoredProfileMember("_CurrentRank") && StoredProfileMember("_Feathers"));
  EXPECT_EQ(Json::AsInt(*StoredProfileMember("_CurrentRank")), static_cast<int>(Enums::Rank::Bronze3));
  EXPECT_EQ(Json::AsFloat(*StoredProfileMember("_Feathers")), before + 2000);
  EXPECT_EQ(Ui()._FeatherText->GetText(), ExtensionMethods::FormatScoreWholeNumber(before + 2000))
      << "the currency bar reads the paid balance";
  EXPECT_TRUE(EventLogged(RankSystem::kRankEvent, "new_rank", "Bronze3"));
  EXPECT_EQ(LogCount("No tier upgrade, Rank upgrade."), 1) << "one showing, one grant";
  EXPECT_EQ(GameConstants::ClassicMode::deathCount, 1);
  EXPECT_EQ(GameConstants::adsDeathCounter, 1);

  EXPECT_EQ(ActiveScene(), "Home");
  EXPECT_EQ(Loaded("Trophy"), 1) << "no next round";
  EXPECT_EQ(Loaded("Home"), 2) << "launch, then one return";
  EXPECT_EQ(UniNavigation::Instance()->selectedIndex, GetParam().tab);
  EXPECT_TRUE(Shown(Ui()._Navigation));
  EXPECT_FALSE(Shown(Ui()._Gameplay));
}

INSTANTIATE_TEST_SUITE_P(Leaves, LeaveAfterDeathSessionTest,
                         ::testing::Values(Leave{"NoPress", nullptr, 0, UniNavigation::kHomeTab},
                                           Leave{"HomeAfter0_3s", "HomeButton", 0.3, UniNavigation::kHomeTab},
                                           Leave{"HomeAfter0_7s", "HomeButton", 0.7, UniNavigation::kHomeTab},
                                           Leave{"NoHelmetAfter0_3s", "HelmetButton", 0.3, UniNavigation::kShopTab}),
                         [](const ::testing::TestParamInfo<Leave>& info) { return std::string(info.param.name); });

// A quest death counts for the level whether or not home was pressed; after
// the press the world's scene is not loaded again.
class QuestLeaveSessionTest : public LeaveAfterDeathSessionTest {};

TEST_P(QuestLeaveSessionTest, AQuestDeathCountsAndHomeStaysHome) {
  const bool pressed = GetParam().control != nullptr;
  ASSERT_TRUE(Click("QuestButton"));
  ASSERT_TRUE(ReachScene("OG"));
  ASSERT_TRUE(FallWithScore(2));
  ASSERT_TRUE(LeaveAsTheCaseSays());
  engine.StepSeconds(2);
  ASSERT_TRUE(Settle());

  EXPECT_EQ(Quest::deathCount, 1);
  EXPECT_EQ(Quest::currentLevel, Quest::WorldLevels::level1);
  EXPECT_EQ(GameConstants::ClassicMode::deathCount, 0);
  EXPECT_EQ(GameConstants::adsDeathCounter, 1);
  EXPECT_EQ(Profile()._CurrentRank, Enums::Rank::Bronze5);
  EXPECT_EQ(Loaded("OG"), pressed ? 1 : 2);
  EXPECT_EQ(ActiveScene(), pressed ? "Home" : "OG");
  if (!pressed) return;
  EXPECT_TRUE(Shown(Ui()._Home));
  EXPECT_EQ(UniNavigation::Instance()->selectedIndex, GetParam().tab);
  EXPECT_TRUE(Shown(QuestMap::MapParent()));
}

INSTANTIATE_TEST_SUITE_P(Leaves, QuestLeaveSessionTest,
                         ::testing::Values(Leave{"NoPress", nullptr, 0, 0},
                                           Leave{"HomeAfter0_3s", "HomeButton", 0.3, QuestMap::kQuestTab}),
                         [](const ::testing::TestParamInfo<Leave>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuvari::test
