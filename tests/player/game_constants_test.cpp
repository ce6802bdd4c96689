/*
 * Exercises the rules for quest progress, pipe gaps, ranks, high scores and helmets. These rules
 * keep their state in static members, so a test writes the inputs, calls one rule and reads the
 * statics back. The score of a run comes in through PlayerHooks::runScore, and stored values are
 * read and written through the fixture's Pref and SetPref. Winning a level raises the difficulty
 * and the gaps are derived from the difficulty, so the gap table and the advance tests cover two
 * ends of one path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "player/player_profile.h"
#include "player/rules.h"
#include "tests/player/player_fixture.h"

namespace tuvari::test {
namespace {

using Quest = GameConstants::QuestMode;
using Classic = GameConstants::ClassicMode;
using Progression = GameConstants::QuestModeProgressionControl;
using Rank = Enums::Rank;
using Theme = Enums::Theme;

// Adds nothing to PlayerTest but leans on its set-up: some tests below call the rules without
// first setting the statics they start from.
class GameConstantsTest : public PlayerTest {};

TEST_F(GameConstantsTest, QuestGapCurveMatchesTheSinglePrecisionTable) {
  // Worked out step by step in strict single precision.
  struct Row {
    int difficulty;
    float vert;
    float horz;
  };
  // Hexadecimal literals fix every bit, which lets the loop ask for exact equality. Inside a world
  // the vertical gap falls by about 0.07 a level, and by 0.375 on entering difficulty 5, 10 and
  // 15. From 20 on the steps are about 0.007, and the last row rises again, from roughly 7.036 to
  // 7.095.
  const Row rows[] = {
      {0, 0x1.2b0a3ep+3f, 0x1.7f47aep+3f},
      {1, 0x1.28ca3ep+3f, 0x1.7db666p+3f},
      {2, 0x1.268a3ep+3f, 0x1.7c251ep+3f},
      {3, 0x1.244a3ep+3f, 0x1.7a93d6p+3f},
      {4, 0x1.220a3ep+3f, 0x1.79028ep+3f},
      {5, 0x1.160a3ep+3f, 0x1.70a664p+3f},
      {6, 0x1.13ca3ep+3f, 0x1.6f151cp+3f},
      {7, 0x1.118a3ep+3f, 0x1.6d83d4p+3f},
      {8, 0x1.0f4a3ep+3f, 0x1.6bf28cp+3f},
      {9, 0x1.0d0a3ep+3f, 0x1.6a6144p+3f},
      {10, 0x1.010a3ep+3f, 0x1.62051cp+3f},
      {11, 0x1.fd947cp+2f, 0x1.6073d4p+3f},
      {12, 0x1.f9147cp+2f, 0x1.5ee28cp+3f},
      {13, 0x1.f4947cp+2f, 0x1.5d5144p+3f},
      {14, 0x1.f0147cp+2f, 0x1.5bbffcp+3f},
      {15, 0x1.d8147cp+2f, 0x1.5363d4p+3f},
      {16, 0x1.d3947cp+2f, 0x1.51d28cp+3f},
      {17, 0x1.cf147cp+2f, 0x1.504144p+3f},
      {18, 0x1.ca947cp+2f, 0x1.4eaffcp+3f},
      {19, 0x1.c6147cp+2f, 0x1.4d1eb4p+3f},
      {20, 0x1.c3ae16p+2f, 0x1.4c48bp+3f},
      {21, 0x1.c33ae2p+2f, 0x1.4c209p+3f},
      {22, 0x1.c2c7aep+2f, 0x1.4bf87p+3f},
      {23, 0x1.c2547ap+2f, 0x1.4bd05p+3f},
      {24, 0x1.c6147ap+2f, 0x1.4d1eb8p+3f},
  };
  for (const Row& row : rows) {
    Quest::currentDifficultyLevel = static_cast<Quest::DifficultyLevels>(row.difficulty);
    // Takes its input from currentDifficultyLevel and leaves its results in vertGap and horzGap,
    // so the difficulty has to be set first.
    Progression::CalculateXYGapBwPipes();
    EXPECT_EQ(Progression::vertGap, row.vert) << row.difficulty;
    EXPECT_EQ(Progression::horzGap, row.horz) << row.difficulty;
  }
  // These four checks are on the table itself: they tie its hexadecimal end rows to the decimal
  // gaps.
  EXPECT_EQ(rows[0].vert, 9.345f);
  EXPECT_EQ(rows[0].horz, 11.9775f);
  EXPECT_EQ(rows[24].vert, 7.095f);
  EXPECT_EQ(rows[24].horz, 10.41f);
  EXPECT_EQ(Progression::worldImpact, 50);
}

TEST_F(GameConstantsTest, DifficultyFiveIsFourLevelStepsAndOneWorldStepBelowTheEasyGaps) {
  // dV is 2.25, so a level step is 0.0703125 and a world step 0.375. Four of the first and one of
  // the second make 0.65625, which puts the gap at 8.68875, the table's row 5.
  const float dV = 9.345f - 7.095f;
  const float levelStep = 0.5f * dV * 0.0625f;
  const float worldStep = 0.5f * dV / 3.0f;
  // The names count from 1 and the values from 0, so level6 is difficulty 5.
  Quest::currentDifficultyLevel = Quest::DifficultyLevels::level6;
  Progression::CalculateXYGapBwPipes();
  // The sum is formed here in another order than a stepwise calculation, so rounding may differ
  // and a small tolerance is allowed.
  EXPECT_NEAR(9.345f - Progression::vertGap, 4 * levelStep + worldStep, 1e-5f);
}

TEST_F(GameConstantsTest, WinningALevelAdvancesLevelWorldCycleAndDifficulty) {
  struct Case {
    const char* name;
    Theme world;
    int level;
    int difficulty;
    int worldsCompleted;
    Theme expectedWorld;
    int expectedLevel;
    int expectedDifficulty;
    int expectedCycle;
    bool expectedWorldComplete;
    int expectedWorldsCompleted;
  };
  // A level's place is world * 5 + level: winning Retro's level 4 leads to Forest's level 0, place
  // 10. Difficulty rises to the new place but does not drop to it, so 5 stays 5 at place 2, and 24
  // stays 24 when Cactus wraps round to OG. That wrap also raises the cycle number from 1 to 2.
  const Case cases[] = {
      {"inside a world", Theme::OG, 0, 0, 0, Theme::OG, 1, 1, 1, false, 0},
      {"difficulty already ahead", Theme::OG, 1, 5, 0, Theme::OG, 2, 5, 1, false, 0},
      {"last level of a world", Theme::Retro, 4, 9, 1, Theme::Forest, 0, 10, 1, true, 2},
      {"last level of Cactus", Theme::Cactus, 4, 24, 4, Theme::OG, 0, 24, 2, true, 5},
      {"worlds completed stays at 5", Theme::Cactus, 4, 24, 5, Theme::OG, 0, 24, 2, true, 5},
  };
  for (const Case& c : cases) {
    // Without the reset a row would inherit the cycle and worldComplete of the one before; the
    // last row would then end in cycle 3, not 2.
    GameConstants::ResetToStartValues();
    Quest::currentWorld = c.world;
    Quest::currentLevel = static_cast<Quest::WorldLevels>(c.level);
    Quest::currentDifficultyLevel = static_cast<Quest::DifficultyLevels>(c.difficulty);
    Quest::worldsCompleted = c.worldsCompleted;
    Quest::currentLevelCompleted = true;
    Quest::updateCurrentLevel();
    EXPECT_FALSE(Quest::currentLevelCompleted) << c.name;
    EXPECT_EQ(Quest::currentWorld, c.expectedWorld) << c.name;
    EXPECT_EQ(static_cast<int>(Quest::currentLevel), c.expectedLevel) << c.name;
    EXPECT_EQ(static_cast<int>(Quest::currentDifficultyLevel), c.expectedDifficulty) << c.name;
    EXPECT_EQ(Quest::worldCycleNumber, c.expectedCycle) << c.name;
    EXPECT_EQ(GameConstants::worldComplete, c.expectedWorldComplete) << c.name;
    EXPECT_EQ(Quest::worldsCompleted, c.expectedWorldsCompleted) << c.name;
  }
}

// Stored counters may stand anywhere up to INT_MAX (an edited store): an
// advance past Cactus keeps them there instead of overflowing.
TEST_F(GameConstantsTest, AnAdvanceAtTheIntLimitSaturates) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // The limits come in through the store and SetModesData, so loading must let them pass unchanged
  // for the advance to meet them.
  SetPref("questWorldNo", static_cast<int>(Theme::Cactus));
  SetPref("questWorldLevelNo", 4);
  SetPref("questWorldCycleNo", kMax);
  SetPref("worldsCompleted", kMax);
  PlayerProfile profile;
  profile.SetModesData();
  Quest::updateCurrentLevel();
  EXPECT_EQ(Quest::currentWorld, Theme::OG);
  EXPECT_EQ(Quest::worldCycleNumber, kMax);
  // The two counters end differently: the cycle number stays at the int limit, while the completed
  // worlds come back to 5, so that cap also pulls down a stored value above it.
  EXPECT_EQ(Quest::worldsCompleted, 5);
  profile.Serialize();
  EXPECT_EQ(Pref("questWorldCycleNo"), kMax);
  EXPECT_EQ(Pref("worldsCompleted"), 5);
}

TEST_F(GameConstantsTest, AnAdvanceRecomputesTheGaps) {
  Quest::updateCurrentLevel();
  EXPECT_EQ(static_cast<int>(Quest::currentDifficultyLevel), 1);
  // No gap calculation is called here; the value is the table's row 1, so the advance itself must
  // have redone it.
  EXPECT_EQ(Progression::vertGap, 0x1.28ca3ep+3f);
}

TEST_F(GameConstantsTest, CompletedMarksAndLevelPipes) {
  // Retro is world 1, so its level3 has place 1 * 5 + 2 = 7. A level counts as completed while its
  // place is below difficulty + 1, here 7.
  Quest::currentDifficultyLevel = Quest::DifficultyLevels::level7;  // 6
  EXPECT_TRUE(Quest::CheckIfLevelCompleted(Quest::WorldLevels::level1, Theme::Retro));   // 5 < 7
  EXPECT_TRUE(Quest::CheckIfLevelCompleted(Quest::WorldLevels::level2, Theme::Retro));   // 6 < 7
  EXPECT_FALSE(Quest::CheckIfLevelCompleted(Quest::WorldLevels::level3, Theme::Retro));  // 7
  const int pipes[] = {9, 19, 29, 34, 39};
  for (int level = 0; level < 5; ++level) {
    Quest::currentLevel = static_cast<Quest::WorldLevels>(level);
    EXPECT_EQ(Quest::CurrentLevelPipes(), pipes[level]);
  }
}

TEST_F(GameConstantsTest, NextRankCountsTheReachedThresholdsAndNeverFalls) {
  struct Case {
    int score;
    Rank current;
    Rank expected;
    bool jumped;
  };
  // The rank number is the count of thresholds reached: a score of 24 reaches three and gives
  // Bronze2, number 3. A score of 30 would give less than Gold3, so the current rank is kept.
  const Case cases[] = {
      {0, Rank::Bronze5, Rank::Bronze5, false},   {4, Rank::Bronze5, Rank::Bronze5, false},
      {5, Rank::Bronze5, Rank::Bronze4, true},    {24, Rank::Bronze5, Rank::Bronze2, true},
      {36, Rank::Bronze1, Rank::Silver5, true},   {30, Rank::Gold3, Rank::Gold3, false},
      {100, Rank::Gold2, Rank::Gold2, false},     {899, Rank::Hacker4, Rank::Hacker2, true},
      {1000, Rank::Hacker2, Rank::Hacker1, true}, {100000, Rank::Hacker1, Rank::Hacker1, false},
  };
  for (const Case& c : cases) {
    PlayerHooks::runScore = [&c] { return c.score; };
    // Cleared by hand because a score below the current rank leaves the flag alone; the true from
    // the 36 row would otherwise spoil the 30 row.
    Classic::rankJumped = false;
    EXPECT_EQ(Classic::CalculateNextRank(c.current), c.expected) << c.score;
    EXPECT_EQ(Classic::rankJumped, c.jumped) << c.score;
    // Holds the rank passed in, not the one returned, also when the rank rises.
    EXPECT_EQ(Classic::lastCurrentRank, c.current);
  }
}

TEST_F(GameConstantsTest, AScoreBelowTheCurrentRankLeavesRankJumpedAsItWas) {
  PlayerHooks::runScore = [] { return 3; };
  Classic::rankJumped = true;
  EXPECT_EQ(Classic::CalculateNextRank(Rank::Silver2), Rank::Silver2);
  EXPECT_TRUE(Classic::rankJumped);
}

TEST_F(GameConstantsTest, WithoutAScoreHookTheRunScoresZero) {
  // An empty hook counts as a score of 0 and must not be called, since calling an empty
  // std::function throws.
  EXPECT_EQ(Classic::CalculateNextRank(Rank::Bronze5), Rank::Bronze5);
  EXPECT_FALSE(Classic::rankJumped);
}

TEST_F(GameConstantsTest, TierChangesFollowTheRankTable) {
  EXPECT_TRUE(Classic::RankTierChanged(Rank::Bronze1, Rank::Silver5));
  EXPECT_FALSE(Classic::RankTierChanged(Rank::Silver5, Rank::Silver1));
  // A fall into a lower tier is not reported as a change, only a rise is.
  EXPECT_FALSE(Classic::RankTierChanged(Rank::Gold5, Rank::Silver1));
  // Tiers hold five ranks and count from 1, so rank 29 is in tier 29 / 5 + 1 = 6. Tier 0 is the
  // answer for numbers outside 0 to 29.
  EXPECT_EQ(RankTable::GetRankTier(0), 1);
  EXPECT_EQ(RankTable::GetRankTier(29), 6);
  EXPECT_EQ(RankTable::GetRankTier(30), 0);
  EXPECT_EQ(RankTable::GetRankTier(-1), 0);
  EXPECT_EQ(RankTable::rankPipeValues.front(), 5);
  EXPECT_EQ(RankTable::rankPipeValues[24], 500);
  EXPECT_EQ(RankTable::rankPipeValues.back(), 1000);
  EXPECT_TRUE(std::is_sorted(RankTable::rankPipeValues.begin(), RankTable::rankPipeValues.end()));
}

TEST_F(GameConstantsTest, HighScoreRisesOnlyAboveTheBest) {
  App::m_PlayerProfile = std::make_shared<PlayerProfile>();
  App::m_PlayerProfile->_BestPipeScoreOG = 40;
  struct Case {
    int score;
    int best;
    bool newHigh;
  };
  // The rows share one profile and depend on their order: the 41 set by the third is the best the
  // fourth must not lower. That fourth row also shows that newHighScore goes back to false.
  // Equalling the best, 40 against 40, is no new high.
  for (const Case& c : {Case{30, 40, false}, Case{40, 40, false}, Case{41, 41, true}, Case{12, 41, false}}) {
    PlayerHooks::runScore = [&c] { return c.score; };
    Classic::SetNewHighScore();
    EXPECT_EQ(App::m_PlayerProfile->_BestPipeScoreOG, c.best) << c.score;
    EXPECT_EQ(Classic::newHighScore, c.newHigh) << c.score;
  }
}

TEST_F(GameConstantsTest, HelmetCountNeverGoesBelowZeroAndIsStoredAndShown) {
  int refreshed = 0;
  PlayerHooks::updateHelmetText = [&refreshed] { ++refreshed; };
  GameConstants::helmetsCount = 1;
  // 1 - 3 would be -2; the count stops at 0, and that 0 is stored and shown like any other change,
  // which is why two refreshes are expected below.
  GameConstants::UpdateHelmetCount(-3);
  EXPECT_EQ(GameConstants::helmetsCount, 0);
  EXPECT_EQ(Pref("helmetsCount"), 0);
  GameConstants::UpdateHelmetCount(5);
  EXPECT_EQ(GameConstants::helmetsCount, 5);
  EXPECT_EQ(Pref("helmetsCount"), 5);
  EXPECT_EQ(refreshed, 2);
  // Removes the lambda that refers to the local counter, and shows that an update works with no
  // display attached.
  PlayerHooks::updateHelmetText = nullptr;
  EXPECT_NO_THROW(GameConstants::UpdateHelmetCount(1));
}

TEST_F(GameConstantsTest, HelmetStateAndStoreLoginGoToPrefixedKeys) {
  GameConstants::helmetOn = 1;
  GameConstants::SaveHelmetOnState();
  EXPECT_EQ(Pref("helmetOn"), 1);
  EXPECT_EQ(GameConstants::GetEpicLoggedIn(), 0);
  GameConstants::SetEpicLoggedIn();
  EXPECT_EQ(GameConstants::GetEpicLoggedIn(), 1);
  EXPECT_EQ(Pref("GetEpicLoggedIn"), 1);
  // The bare key must be absent although Pref has just found the value, so the prefix was really
  // applied on writing.
  EXPECT_FALSE(PlayerPrefs::HasKey("GetEpicLoggedIn"));
}

TEST_F(GameConstantsTest, RandomDeltasStayInTheirRanges) {
  // 200 draws can expose a wrong range but cannot prove the right one; both ends are allowed
  // results.
  for (int i = 0; i < 200; ++i) {
    const float y = Progression::RandomYDelta();
    const float x = Progression::RandomXDelta();
    EXPECT_GE(y, 0.1f);
    EXPECT_LE(y, 0.5f);
    EXPECT_GE(x, 0.2f);
    EXPECT_LE(x, 0.6f);
  }
}

}  // namespace
}  // namespace tuvari::test
