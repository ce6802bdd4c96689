#pragma once
#include <array>

#include "player/config.h"
#include "player/enums.h"

namespace tuvari {

// Process-wide run state that is not in the profile: run totals, helmets,
// advert counters, the quest position and difficulty curve, and the classic
// rank rules. Counters here are mirrored in the preference store on every
// profile save and read back on every load.
struct GameConstants {
  static inline bool terminatorMode = false;
  static inline int totalDeaths = 0;       // deaths in all modes
  static inline int totalPipesPassed = 0;  // pipes passed in all modes
  static inline int adsDeathCounter = 0;   // deaths since the last interstitial
  static inline int adsLevelComplete = 0;  // quest levels won since the last interstitial
  static inline int helmetOn = 0;          // 1 while a helmet is worn
  static inline bool worldComplete = false;
  static inline int helmetsCount = 0;  // never below 0
  static inline int hasAdsRemoved = 0;

  // The quest difficulty curve: pipe gaps per difficulty step.
  struct QuestModeProgressionControl {
    enum class WorldLevels { level1, level2, level3, level4, level5 };
    enum class DifficultyLevels {
      level1, level2, level3, level4, level5, level6, level7, level8, level9, level10, level11, level12, level13,
      level14, level15, level16, level17, level18, level19, level20, level21, level22, level23, level24, level25,
    };
    static constexpr int WorldLevelCount = 5;
    static constexpr int DifficultyLevelCount = 25;

    static inline bool singlePipes = false;
    // Pipes to pass in world levels 1 to 5.
    static inline std::array<int, WorldLevelCount> worldLevelPipes = {9, 19, 29, 34, 39};
    static inline float easyVeticalGap = 9.345f;      // world units, difficulty 0
    static inline float easyHorizontalGap = 11.9775f;  // world units, difficulty 0
    static inline float classicVerticalGap = Config::OG::_PipeGapVert;  // difficulty 24
    static inline float classicHorizontalGap = Config::RealOG::_PipeGap;
    static inline float lvlImpact = 50;   // percent of the per-level steps
    static inline float worldImpact = 0;  // set to 100 - lvlImpact by the curve
    static inline DifficultyLevels lastDifficultyLevel = DifficultyLevels::level25;
    static inline WorldLevels lastWorldLevel = WorldLevels::level5;
    static constexpr std::array<WorldLevels, WorldLevelCount> worldLevels = {
        WorldLevels::level1, WorldLevels::level2, WorldLevels::level3, WorldLevels::level4, WorldLevels::level5};
    static constexpr std::array<Enums::Theme, Enums::ThemeCount> worlds = {
        Enums::Theme::OG, Enums::Theme::Retro, Enums::Theme::Forest, Enums::Theme::SteamPunk, Enums::Theme::Cactus};
    static inline float vertGap = 0;  // current gaps read by the quest pipes
    static inline float horzGap = 0;
    static inline float randomMinVert = 0.1f;
    static inline float randomMaxVert = 0.5f;
    static inline float randomMinHorz = 0.2f;
    static inline float randomMaxHorz = 0.6f;
    static inline float bossLevelDeltaX = 2;
    static inline float bossLevelDeltaY = 1;

    // Sets vertGap and horzGap for QuestMode::currentDifficultyLevel.
    static void CalculateXYGapBwPipes();
    // Uniform in [randomMinVert, randomMaxVert] / [randomMinHorz, randomMaxHorz].
    static float RandomYDelta();
    static float RandomXDelta();
  };

  // The quest position ("questWorldNo" and its companions in the profile JSON).
  struct QuestMode {
    using WorldLevels = QuestModeProgressionControl::WorldLevels;
    using DifficultyLevels = QuestModeProgressionControl::DifficultyLevels;

    static inline bool currentLevelCompleted = false;
    static inline Enums::Theme currentWorld = Enums::Theme::OG;
    static inline WorldLevels currentLevel = WorldLevels::level1;
    static inline DifficultyLevels currentDifficultyLevel = DifficultyLevels::level1;
    static inline int worldCycleNumber = 1;  // passes through all five worlds
    static inline int deathCount = 0;        // deaths in the current level
    static inline int worldsCompleted = 0;   // 0 to 5
    static inline bool questMode = false;

    // Pipes to pass in the current level.
    static int CurrentLevelPipes();
    // Advances after a won level: next level, world, cycle and difficulty; new gaps.
    static void updateCurrentLevel();
    static bool CheckIncrementDifficulty();
    // Whether the quest map marks this level of this world as done.
    static bool CheckIfLevelCompleted(WorldLevels worldLevel, Enums::Theme world);
  };

  // Classic runs: rank and best score.
  struct ClassicMode {
    static inline Enums::Rank lastCurrentRank = Enums::Rank::Bronze5;  // rank before the last calculation
    static inline int deathCount = 0;
    static inline int totalDeathsOG = 0;
    static inline int totalPipesPassedOG = 0;
    static inline bool tierJumped = false;
    static inline bool rankJumped = false;
    static inline bool newHighScore = false;
    static inline int tierChangeRewardMultiplier = 10000;  // feathers per tier gained
    static inline int rankChangeRewardMuiltiplier = 1000;  // feathers per rank within a tier

    // The rank the run's score reaches; never below `currentRank`.
    static Enums::Rank CalculateNextRank(Enums::Rank currentRank);
    // The same for a run that scored `score` pipes (a run whose scene is gone).
    static Enums::Rank CalculateNextRank(Enums::Rank currentRank, int score);
    // True when nextRank lies in a higher tier.
    static bool RankTierChanged(Enums::Rank currentRank, Enums::Rank nextRank);
    // Raises the profile's best classic score to the run's score.
    static void SetNewHighScore();
  };

  // Adds n (may be negative), at least 0; stores and flushes the count, refreshes the counter.
  static void UpdateHelmetCount(int n);
  // Stores helmetOn and flushes.
  static void SaveHelmetOnState();
  // The stored store-login flag, 0 when absent.
  static int GetEpicLoggedIn();
  // Stores the store-login flag as 1 and flushes.
  static void SetEpicLoggedIn();

  // Every field back to its start value (a new process, and tests).
  static void ResetToStartValues();
};

}  // namespace tuvari
