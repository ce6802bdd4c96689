/*
 * Checks the rank ladder: the texts and tier of a rank, the run score that lifts it, and promotion
 * of the player profile. The score comes from a replaceable hook, so a test sets it first and then
 * asks for the next rank or promotes. Ranks are used both as enum values and as indexes into the
 * threshold table, which ties the enum order to the table order. Promotion also writes static
 * classic-mode fields and saved preferences, which have to be reset between cases run in one test.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "meta/rank_system.h"
#include "tests/meta/meta_fixture.h"

namespace tuvari::test {
namespace {

class RankSystemTest : public MetaTest {
 protected:
  // Creates the component on first use, so tests that need only the static functions run without
  // one. The engine object holds it; the pointer here is just a cache.
  RankSystem& Ranks() {
    if (!ranks_) ranks_ = engine.CreateObject("Ranks")->AddComponent<RankSystem>();
    return *ranks_;
  }
  void RunScored(int score) {
    // The score is captured by value because the hook is called after this function has returned.
    PlayerHooks::runScore = [score] { return score; };
  }

  RankSystem* ranks_ = nullptr;
};

// Digits count down within a tier, so Bronze5 is the lowest rank and Hacker1 the highest. Tiers
// are numbered from 1, which leaves 0 for values outside the 30 ranks, such as -1 and 30. Numbers
// without a Roman form here, such as 6 and 12, come back unchanged.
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
  // One line from asking for the rank after Hacker1 and one from asking for its points; the Gold2
  // lookup before them logs nothing.
  EXPECT_EQ(CountLogged(RankSystem::kHighestRankLine), 2);
  EXPECT_EQ(Ranks().GetPointsToNextRankByRank(Enums::Rank::Bronze1), 35);
  EXPECT_EQ(Ranks().rankPipeValues.back(), 1000);
}

// The whole ladder: each rank's tier and the run score that lifts it to the next.
TEST_F(RankSystemTest, EveryRankHasItsTierAndItsThreshold) {
  using R = Enums::Rank;
  struct Step {
    R rank;
    int tier;
    int threshold;
  } ladder[] = {
      {R::Bronze5, 1, 5},     {R::Bronze4, 1, 10},    {R::Bronze3, 1, 15},    {R::Bronze2, 1, 25},
      {R::Bronze1, 1, 35},    {R::Silver5, 2, 40},    {R::Silver4, 2, 45},    {R::Silver3, 2, 50},
      {R::Silver2, 2, 60},    {R::Silver1, 2, 70},    {R::Gold5, 3, 80},      {R::Gold4, 3, 90},
      {R::Gold3, 3, 100},     {R::Gold2, 3, 125},     {R::Gold1, 3, 150},     {R::Emerald5, 4, 175},
      {R::Emerald4, 4, 200},  {R::Emerald3, 4, 225},  {R::Emerald2, 4, 250},  {R::Emerald1, 4, 275},
      {R::Diamond5, 5, 325},  {R::Diamond4, 5, 375},  {R::Diamond3, 5, 425},  {R::Diamond2, 5, 475},
      {R::Diamond1, 5, 500},  {R::Hacker5, 6, 600},   {R::Hacker4, 6, 700},   {R::Hacker3, 6, 800},
      {R::Hacker2, 6, 900},   {R::Hacker1, 6, 1000},
  };
  // Fatal on a mismatch, since the loop below indexes the table with the rank values.
  ASSERT_EQ(std::size(ladder), Ranks().rankPipeValues.size());
  for (const Step& s : ladder) {
    const int r = static_cast<int>(s.rank);
    EXPECT_EQ(Ranks().rankPipeValues[static_cast<size_t>(r)], s.threshold) << NameOf(s.rank);
    EXPECT_EQ(RankSystem::GetRankTier(s.rank), s.tier) << NameOf(s.rank);
    if (s.rank == R::Hacker1) continue;  // the top: its entry changes nothing
    EXPECT_EQ(Ranks().GetPointsToNextRankByRank(s.rank), s.threshold) << NameOf(s.rank);
    // From the bottom, a run one short of the threshold ends at this rank, a run reaching it one higher.
    RunScored(s.threshold - 1);
    EXPECT_EQ(GameConstants::ClassicMode::CalculateNextRank(R::Bronze5), s.rank) << NameOf(s.rank);
    RunScored(s.threshold);
    EXPECT_EQ(GameConstants::ClassicMode::CalculateNextRank(R::Bronze5), static_cast<R>(r + 1)) << NameOf(s.rank);
  }
}

// One run can climb several ranks: 25 points meet Bronze2's threshold and take Bronze5 straight to
// Bronze1. The return value reports a higher tier and not just a higher rank, so that climb
// returns false while 35 points, reaching Silver5, return true.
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
    // The flag is static and would otherwise carry over from a row that jumped.
    GameConstants::ClassicMode::rankJumped = false;
    // Removing the saved profile makes the last check prove a save by this very promotion, even in
    // rows where the rank stays the same.
    PlayerPrefs::DeleteKey(App::kProfileKey);
    RunScored(c.score);

    EXPECT_EQ(Ranks().PromoteToNextRank(), c.tierRose) << c.score;
    EXPECT_EQ(profile._CurrentRank, c.to) << c.score;
    EXPECT_EQ(GameConstants::ClassicMode::rankJumped, c.rankJumped) << c.score;
    // Holds the rank from before the promotion, also when nothing changed.
    EXPECT_EQ(GameConstants::ClassicMode::lastCurrentRank, c.from);
    EXPECT_TRUE(PlayerPrefs::HasKey(App::kProfileKey)) << "saved after every promotion";
  }
}

TEST_F(RankSystemTest, PromotionWithoutAProfileDoesNothing) {
  // A score of 100 would lift a low rank, so only the absent profile can be what stops the
  // promotion.
  RunScored(100);
  EXPECT_FALSE(Ranks().PromoteToNextRank());
  EXPECT_FALSE(GameConstants::ClassicMode::rankJumped);
  EXPECT_TRUE(Logged("no player profile"));
}

}  // namespace
}  // namespace tuvari::test
