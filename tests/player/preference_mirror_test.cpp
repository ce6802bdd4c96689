/*
 * Exercises the copy of quest, rank, score and helmet values that is kept in the player
 * preferences. PreferenceMirror::Write takes them from a profile and from the static
 * GameConstants; SetModesData brings them back, puts defaults in place of absent or out-of-range
 * entries and recomputes the vertical gap. Because half of this state is static, a test has to set
 * or reset it separately from the profile object. The overrideWithLocalData flag decides whether
 * stored values may replace those in memory.
 */
#include <gtest/gtest.h>

#include "player/player_profile.h"
#include "player/preference_mirror.h"
#include "tests/player/player_fixture.h"

namespace tuvari::test {
namespace {

using Quest = GameConstants::QuestMode;
using Classic = GameConstants::ClassicMode;
using Progression = GameConstants::QuestModeProgressionControl;

class PreferenceMirrorTest : public PlayerTest {};

TEST_F(PreferenceMirrorTest, AnEmptyStoreGivesTheDefaults) {
  PlayerProfile p;
  // The state starts away from the defaults, which shows that an absent key overwrites an old
  // value instead of leaving it alone.
  p._CurrentRank = Enums::Rank::Gold1;
  p._BestPipeScoreOG = 9;
  Quest::worldCycleNumber = 6;
  GameConstants::helmetsCount = 3;
  GameConstants::hasAdsRemoved = 1;
  Quest::currentDifficultyLevel = Quest::DifficultyLevels::level9;
  p.SetModesData();
  EXPECT_EQ(Quest::currentLevel, Quest::WorldLevels::level1);
  EXPECT_EQ(Quest::currentWorld, Enums::Theme::OG);
  EXPECT_EQ(Quest::currentDifficultyLevel, Quest::DifficultyLevels::level1);
  EXPECT_EQ(Quest::worldCycleNumber, 1);
  EXPECT_EQ(p._CurrentRank, Enums::Rank::Bronze5);
  EXPECT_EQ(p._BestPipeScoreOG, 0);
  EXPECT_EQ(GameConstants::helmetsCount, 0);
  EXPECT_EQ(GameConstants::helmetOn, 0);
  EXPECT_EQ(GameConstants::hasAdsRemoved, 0);
  EXPECT_EQ(Progression::vertGap, 9.345f);
}

TEST_F(PreferenceMirrorTest, WrittenValuesComeBackUnderThePrefix) {
  PlayerProfile p;
  Quest::currentLevel = Quest::WorldLevels::level2;
  Quest::currentWorld = Enums::Theme::Cactus;
  Quest::currentDifficultyLevel = Quest::DifficultyLevels::level21;
  Quest::worldCycleNumber = 3;
  p._CurrentRank = Enums::Rank::Emerald2;
  p._BestPipeScoreOG = 245;
  p._DeathCycles = 8;
  GameConstants::totalDeaths = 300;
  GameConstants::totalPipesPassed = 4000;
  Classic::totalDeathsOG = 120;
  Classic::totalPipesPassedOG = 2600;
  Quest::worldsCompleted = 4;
  GameConstants::helmetsCount = 2;
  GameConstants::helmetOn = 1;
  PreferenceMirror::Write(p);
  // Levels are stored by enumerator value, counted from zero, so level21 is written as 20.
  EXPECT_EQ(Pref("questDifficultyLevelNo"), 20);
  EXPECT_EQ(Pref("totalPipesPassedOG"), 2600);
  EXPECT_FALSE(PlayerPrefs::HasKey("totalDeaths"));

  // Clears the static half of the state while the new profile q replaces the other half, so the
  // values checked below can only come from the store.
  GameConstants::ResetToStartValues();
  PlayerProfile q;
  SetPref("hasAdsRemoved", 1);
  q.SetModesData();
  EXPECT_EQ(Quest::currentLevel, Quest::WorldLevels::level2);
  EXPECT_EQ(Quest::currentWorld, Enums::Theme::Cactus);
  EXPECT_EQ(Quest::currentDifficultyLevel, Quest::DifficultyLevels::level21);
  EXPECT_EQ(Quest::worldCycleNumber, 3);
  EXPECT_EQ(q._CurrentRank, Enums::Rank::Emerald2);
  EXPECT_EQ(q._BestPipeScoreOG, 245);
  EXPECT_EQ(q._DeathCycles, 8);
  EXPECT_EQ(GameConstants::totalDeaths, 300);
  EXPECT_EQ(GameConstants::totalPipesPassed, 4000);
  EXPECT_EQ(Classic::totalDeathsOG, 120);
  EXPECT_EQ(Classic::totalPipesPassedOG, 2600);
  EXPECT_EQ(Quest::worldsCompleted, 4);
  EXPECT_EQ(GameConstants::helmetsCount, 2);
  EXPECT_EQ(GameConstants::helmetOn, 1);
  EXPECT_EQ(GameConstants::hasAdsRemoved, 1);
  // This is about 7.0575 but one float step above the literal 7.0575f. EXPECT_EQ compares exactly,
  // so the hexadecimal form is needed.
  EXPECT_EQ(Progression::vertGap, 0x1.c3ae16p+2f);
}

TEST_F(PreferenceMirrorTest, StoredEnumerationsOutsideTheirRangeFallBackToTheDefault) {
  SetPref("questWorldNo", 5);
  SetPref("questWorldLevelNo", -2);
  // level1 is 0 and level25 is 24, which makes 25 the first value past the end.
  SetPref("questDifficultyLevelNo", 25);
  SetPref("_CurrentRank", 30);
  SetPref("helmetsCount", -4);
  PlayerProfile p;
  p.SetModesData();
  EXPECT_EQ(Quest::currentWorld, Enums::Theme::OG);
  EXPECT_EQ(Quest::currentLevel, Quest::WorldLevels::level1);
  EXPECT_EQ(Quest::currentDifficultyLevel, Quest::DifficultyLevels::level1);
  EXPECT_EQ(p._CurrentRank, Enums::Rank::Bronze5);
  EXPECT_EQ(GameConstants::helmetsCount, 0);
  EXPECT_EQ(Quest::CurrentLevelPipes(), 9);
  EXPECT_TRUE(Logged("questWorldNo"));
}

TEST_F(PreferenceMirrorTest, WithoutOverrideOnlyTheGapsAreRecomputed) {
  SetPref("_BestPipeScoreOG", 80);
  SetPref("questDifficultyLevelNo", 3);
  PlayerProfile p;
  p.overrideWithLocalData = false;
  p._BestPipeScoreOG = 10;
  Quest::currentDifficultyLevel = Quest::DifficultyLevels::level25;
  p.SetModesData();
  // With the flag off, the stored 80 does not replace the 10 in memory, yet the vertical gap is
  // still recomputed.
  EXPECT_EQ(p._BestPipeScoreOG, 10);
  EXPECT_EQ(Progression::vertGap, 7.095f);
  p.Serialize();
  // Nor does saving push the 10 over the stored 80.
  EXPECT_EQ(Pref("_BestPipeScoreOG"), 80);
}

TEST_F(PreferenceMirrorTest, ThePrefixIsTheEighteenCharacterSettingAndIsNeverLogged) {
  const std::string& prefix = PreferenceKeys::Prefix();
  EXPECT_EQ(prefix.size(), 18u);
  EXPECT_EQ(PreferenceKeys::Prefixed("musicOff"), prefix + "musicOff");
  // An out-of-range value forces a log message that names the key, so the loop below has a line in
  // which the prefix could show up.
  SetPref("questWorldNo", 99);
  PlayerProfile p;
  p.SetModesData();
  p.Serialize();
  for (const LogMessage& line : Log::History()) EXPECT_EQ(line.message.find(prefix), std::string::npos) << line.message;
}

}  // namespace
}  // namespace tuvari::test
