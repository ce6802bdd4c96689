/*
 * Runs the rules behind the process-wide game state: quest progress, the pipe gaps that follow
 * from it, classic ranks and best score, and helmets. A won quest level moves the position first,
 * then the difficulty, then the gaps, each step reading what the one before it wrote. Classic
 * results come from the run's score and are kept in static flags and the profile. Helmet and login
 * values go to the preference store and are flushed at once.
 */
#include "player/game_constants.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/platform/player_prefs.h"
#include "engine/platform/random.h"
#include "player/app.h"
#include "player/counters.h"
#include "player/player_hooks.h"
#include "player/player_profile.h"
#include "player/preference_keys.h"
#include "player/rank_table.h"

namespace tuvari {
namespace {

using Progression = GameConstants::QuestModeProgressionControl;

// The gap steps of difficulty step i, in single precision as the curve has always run.
void StepGaps(int i, float deltaVert, float deltaHorz) {
  float stepV = 0;
  float stepH = 0;
  // Steps 5, 10, 15 and 20 are world steps, the others level steps. The 16 level steps up to 19
  // share lvlImpact percent of the whole change, hence 0.0625 each; the world steps 5, 10 and 15
  // share worldImpact percent, a third each. With the start values a level step narrows the
  // vertical gap by 0.5 * 2.25 / 16 = 0.0703 and a world step by 0.5 * 2.25 / 3 = 0.375.
  if (i % 5 != 0) {
    stepV = Progression::lvlImpact / 100.0f * deltaVert * 0.0625f;
    stepH = Progression::lvlImpact / 100.0f * deltaHorz * 0.0625f;
    // Steps after 20 count only a tenth, about 0.007 vertically.
    if (i > 20) {
      stepV *= 0.1f;
      stepH *= 0.1f;
    }
  } else {
    stepV = Progression::worldImpact / 100.0f * deltaVert / 3.0f;
    stepH = Progression::worldImpact / 100.0f * deltaHorz / 3.0f;
    if (i == 20) {
      stepV *= 0.1f;
      stepH *= 0.1f;
    }
  }
  Progression::vertGap -= stepV;
  Progression::horzGap -= stepH;
}

}  // namespace

void Progression::CalculateXYGapBwPipes() {
  const int level = static_cast<int>(QuestMode::currentDifficultyLevel);
  if (level <= 0) {
    vertGap = 9.345f;
    horzGap = 11.9775f;
    return;
  }
  if (level >= 24) {
    vertGap = classicVerticalGap;
    horzGap = classicHorizontalGap;
    return;
  }
  const float deltaVert = easyVeticalGap - classicVerticalGap;
  const float deltaHorz = easyHorizontalGap - classicHorizontalGap;
  // The gaps start again from the easy values on every call, so repeated calls do not add up.
  // Difficulty 5 takes four level steps and one world step: 9.345 - 0.281 - 0.375 = 8.689
  // vertically.
  vertGap = easyVeticalGap;
  horzGap = easyHorizontalGap;
  // Must be set before the loop, since StepGaps reads it.
  worldImpact = 100 - lvlImpact;
  for (int i = 1; i <= level; ++i) StepGaps(i, deltaVert, deltaHorz);
}

float Progression::RandomYDelta() { return Random::Range(randomMinVert, randomMaxVert); }
float Progression::RandomXDelta() { return Random::Range(randomMinHorz, randomMaxHorz); }

int GameConstants::QuestMode::CurrentLevelPipes() {
  // The level is used directly as an index, so it must lie within level1 to level5; level3 gives
  // 29.
  return Progression::worldLevelPipes[static_cast<size_t>(currentLevel)];
}

void GameConstants::QuestMode::updateCurrentLevel() {
  currentLevelCompleted = false;
  int level = static_cast<int>(currentLevel) + 1;
  // Past the last level the position wraps to the first level of the next world, and past the last
  // world to the first world of a new cycle. worldsCompleted stops at 5 however many cycles
  // follow.
  if (level > static_cast<int>(Progression::lastWorldLevel)) {
    level = 0;
    worldComplete = true;
    int world = static_cast<int>(currentWorld) + 1;
    if (world >= Enums::ThemeCount) {
      world = static_cast<int>(Enums::Theme::OG);
      Counters::Increment(worldCycleNumber);
    }
    currentWorld = static_cast<Enums::Theme>(world);
    worldsCompleted = std::min(Counters::Add(worldsCompleted, 1), Enums::ThemeCount);
  }
  currentLevel = static_cast<WorldLevels>(level);
  // Needs the new world and level already stored. Winning level5 of the first world at difficulty
  // 4 gives position 0 + 5 * 1 = 5, which reaches 4 + 1, so difficulty becomes 5.
  if (CheckIncrementDifficulty()) {
    int difficulty = std::min(static_cast<int>(currentDifficultyLevel) + 1,
                              static_cast<int>(Progression::lastDifficultyLevel));
    currentDifficultyLevel = static_cast<DifficultyLevels>(difficulty);
  }
  Progression::CalculateXYGapBwPipes();
}

bool GameConstants::QuestMode::CheckIncrementDifficulty() {
  // Level and world combine into one position from 0 to 24, which relies on ThemeCount and the
  // levels per world both being 5. In a later cycle the position starts low again, so difficulty
  // holds until the position overtakes it.
  return static_cast<int>(currentLevel) + Enums::ThemeCount * static_cast<int>(currentWorld) >=
         static_cast<int>(currentDifficultyLevel) + 1;
}

bool GameConstants::QuestMode::CheckIfLevelCompleted(WorldLevels worldLevel, Enums::Theme world) {
  return static_cast<int>(worldLevel) + Enums::ThemeCount * static_cast<int>(world) <
         static_cast<int>(currentDifficultyLevel) + 1;
}

Enums::Rank GameConstants::ClassicMode::CalculateNextRank(Enums::Rank currentRank) {
  return CalculateNextRank(currentRank, PlayerHooks::RunScore());
}

Enums::Rank GameConstants::ClassicMode::CalculateNextRank(Enums::Rank currentRank, int score) {
  lastCurrentRank = currentRank;
  int reached = 0;
  while (reached < Enums::RankCount && score >= RankTable::rankPipeValues[static_cast<size_t>(reached)]) ++reached;
  // The loop counts the thresholds met in a row from the first, and that count is the rank: three
  // met gives 3, Bronze2. Meeting all 30 would give 30, one past Hacker1, hence the cap at 29.
  reached = std::min(reached, Enums::RankCount - 1);
  if (reached < static_cast<int>(currentRank)) return currentRank;
  // Only ever set here, so a true value from an earlier run stays until something else clears it.
  if (reached > static_cast<int>(currentRank)) rankJumped = true;
  return static_cast<Enums::Rank>(reached);
}

bool GameConstants::ClassicMode::RankTierChanged(Enums::Rank currentRank, Enums::Rank nextRank) {
  return RankTable::GetRankTier(currentRank) < RankTable::GetRankTier(nextRank);
}

void GameConstants::ClassicMode::SetNewHighScore() {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile) return;
  // The old best is read before the profile is raised; an equal score therefore does not count as
  // a new high score.
  const int best = profile->_BestPipeScoreOG;
  newHighScore = false;
  profile->_BestPipeScoreOG = std::max(best, PlayerHooks::RunScore());
  newHighScore = profile->_BestPipeScoreOG > best;
}

void GameConstants::UpdateHelmetCount(int n) {
  // Summed in 64 bits so that no n can overflow before the clamp; 2 helmets and n = -5 give 0.
  int64_t count = static_cast<int64_t>(helmetsCount) + n;
  helmetsCount = static_cast<int>(std::clamp<int64_t>(count, 0, std::numeric_limits<int>::max()));
  PlayerPrefs::SetInt(PreferenceKeys::Prefixed(PreferenceKeys::helmetsCount), helmetsCount);
  PlayerPrefs::Save();
  PlayerHooks::UpdateHelmetText();
}

void GameConstants::SaveHelmetOnState() {
  PlayerPrefs::SetInt(PreferenceKeys::Prefixed(PreferenceKeys::helmetOn), helmetOn);
  PlayerPrefs::Save();
}

int GameConstants::GetEpicLoggedIn() { return PlayerPrefs::GetInt(PreferenceKeys::Prefixed(PreferenceKeys::getEpicLoggedIn), 0); }

void GameConstants::SetEpicLoggedIn() {
  PlayerPrefs::SetInt(PreferenceKeys::Prefixed(PreferenceKeys::getEpicLoggedIn), 1);
  PlayerPrefs::Save();
}

// Resets memory only; the preference store is not touched. The values repeat the initialisers in
// the header, so a changed start value has to be changed in both places.
void GameConstants::ResetToStartValues() {
  terminatorMode = false;
  totalDeaths = totalPipesPassed = adsDeathCounter = adsLevelComplete = 0;
  helmetOn = helmetsCount = hasAdsRemoved = 0;
  worldComplete = false;

  Progression::singlePipes = false;
  Progression::worldLevelPipes = {9, 19, 29, 34, 39};
  Progression::easyVeticalGap = 9.345f;
  Progression::easyHorizontalGap = 11.9775f;
  Progression::classicVerticalGap = Config::OG::_PipeGapVert;
  Progression::classicHorizontalGap = Config::RealOG::_PipeGap;
  Progression::lvlImpact = 50;
  Progression::worldImpact = 0;
  // The gaps stay 0 until CalculateXYGapBwPipes runs.
  Progression::vertGap = Progression::horzGap = 0;

  QuestMode::currentLevelCompleted = false;
  QuestMode::currentWorld = Enums::Theme::OG;
  QuestMode::currentLevel = QuestMode::WorldLevels::level1;
  QuestMode::currentDifficultyLevel = QuestMode::DifficultyLevels::level1;
  QuestMode::worldCycleNumber = 1;
  QuestMode::deathCount = QuestMode::worldsCompleted = 0;
  QuestMode::questMode = false;

  ClassicMode::lastCurrentRank = Enums::Rank::Bronze5;
  ClassicMode::deathCount = ClassicMode::totalDeathsOG = ClassicMode::totalPipesPassedOG = 0;
  ClassicMode::tierJumped = ClassicMode::rankJumped = ClassicMode::newHighScore = false;
  ClassicMode::tierChangeRewardMultiplier = 10000;
  ClassicMode::rankChangeRewardMuiltiplier = 1000;
}

}  // namespace tuvari
