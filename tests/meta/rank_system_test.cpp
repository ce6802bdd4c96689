#include <gtest/gtest.h>

#include "meta/rank_system.h"
#include "tests/meta/meta_fixture.h"

namespace tuvari::test {
namespace {

class RankSystemTest : public MetaTest {
 protected:
  RankSystem& Ranks() {
    if (!ranks_) ranks_ = engine.CreateObject("Ranks")->AddComponent<RankSystem>();
    return *ranks_;
  }
  void RunScored(int score) {
    PlayerHooks::runScore = [score] { return score; };
  }

  RankSystem* ranks_ = nullptr;
};

TEST_F(RankSystemTest, TextsOfARank) {
  struct Case {
    Enums::Rank rank;
    const char* tier;
    const char* digit;
    const char* formatted;
    int tierNumber;
  } cases[] = {
      {Enums::Rank::Bronze5, "Bronze", "5", "BRONZE 5", 1},   {Enums::Rank::Silver3, "Silver", "3", "SILVER 3", 2},
      {Enums::Rank::Emerald1, "Emerald", "1", "EMERALD 1", 4}, {Enums::Rank::Hacker1, "Hacker", "1", "HACKER 1", 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RankSystem::GetFormattedRankTier(c.rank), c.tier);
    EXPECT_EQ(RankSystem::GetFormattedRankDigit(c.rank), c.digit);
    EXPECT_EQ(RankSystem::GetFormattedRank(c.rank), c.formatted);
    EXPECT_EQ(RankSystem::GetRankTier(c.rank), c.tierNumber);
  }
  EXPECT_EQ(RankSystem::GetRankTier(-1), 0);
  EXPECT_EQ(RankSystem::GetRankTier(30), 0);
  EXPECT_EQ(RankSystem::ConvertNumberToRomanNumber("4"), "IV");
  EXPECT_EQ(RankSystem::ConvertNumberToRomanNumber("6"), "6");
  EXPECT_EQ(RankSystem::ConvertNumberToRomanNumber("12"), "12");
  EXPECT_EQ(RankSystem::ConvertNumberToRomanNumeral(3), "3");
}

TEST_F(RankSystemTest, TopOfTheLadderIsReportedAndKept) {
  EXPECT_EQ(RankSystem::GetNextRank(Enums::Rank::Gold2), Enums::Rank::Gold1);
  EXPECT_FALSE(Logged(RankSystem::kHighestRankLine));
  EXPECT_EQ(RankSystem::GetNextRank(Enums::Rank::Hacker1), Enums::Rank::Hacker1);
  EXPECT_EQ(Ranks().GetPointsToNextRankByRank(Enums::Rank::Hacker1), 1000);
  EXPECT_EQ(CountLogged(RankSystem::kHighestRankLine), 2);
  EXPECT_EQ(Ranks().GetPointsToNextRankByRank(Enums::Rank::Bronze1), 35);
  EXPECT_EQ(Ranks().rankPipeValues.back(), 1000);
}

TEST_F(RankSystemTest, PromotionFollowsTheRunScore) {
  struct Case {
    Enums::Rank from;
    int score;
    Enums::Rank to;
    bool tierRose;
    bool rankJumped;
  } cases[] = {
      {Enums::Rank::Bronze5, 4, Enums::Rank::Bronze5, false, false},
      {Enums::Rank::Bronze5, 25, Enums::Rank::Bronze1, false, true},
      {Enums::Rank::Bronze5, 35, Enums::Rank::Silver5, true, true},
      {Enums::Rank::Bronze1, 150, Enums::Rank::Emerald5, true, true},
      {Enums::Rank::Gold1, 10, Enums::Rank::Gold1, false, false},  // never lowered
      {Enums::Rank::Hacker1, 5000, Enums::Rank::Hacker1, false, false},
  };
  for (const Case& c : cases) {
    PlayerProfile& profile = MakeProfile();
    profile._CurrentRank = c.from;
    GameConstants::ClassicMode::rankJumped = false;
    PlayerPrefs::DeleteKey(App::kProfileKey);
    RunScored(c.score);

    EXPECT_EQ(Ranks().PromoteToNextRank(), c.tierRose) << c.score;
    EXPECT_EQ(profile._CurrentRank, c.to) << c.score;
    EXPECT_EQ(GameConstants::ClassicMode::rankJumped, c.rankJumped) << c.score;
    EXPECT_EQ(GameConstants::ClassicMode::lastCurrentRank, c.from);
    EXPECT_TRUE(PlayerPrefs::HasKey(App::kProfileKey)) << "saved after every promotion";
  }
}

TEST_F(RankSystemTest, PromotionWithoutAProfileDoesNothing) {
  RunScored(100);
  EXPECT_FALSE(Ranks().PromoteToNextRank());
  EXPECT_FALSE(GameConstants::ClassicMode::rankJumped);
  EXPECT_TRUE(Logged("no player profile"));
}

}  // namespace
}  // namespace tuvari::test
