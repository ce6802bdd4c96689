#pragma once
#include <string>
#include <string_view>

namespace tuvari {

// Names of the game's plain preference values. Most are stored under the
// fixed key prefix (the setting "preference_key_prefix"); "GodMode" and
// "DropdownStatus" are not. Never log a prefixed key: the prefix is a secret.
struct PreferenceKeys {
  // Mirror of quest and classic counters, in the order it is written.
  static constexpr std::string_view questWorldLevelNo = "questWorldLevelNo";
  static constexpr std::string_view questWorldNo = "questWorldNo";
  static constexpr std::string_view questDifficultyLevelNo = "questDifficultyLevelNo";
  static constexpr std::string_view questWorldCycleNo = "questWorldCycleNo";
  static constexpr std::string_view currentRank = "_CurrentRank";
  static constexpr std::string_view bestPipeScoreOG = "_BestPipeScoreOG";
  static constexpr std::string_view deathCycles = "_DeathCycles";
  static constexpr std::string_view totalDeaths = "totalDeaths";
  static constexpr std::string_view totalPipesPassed = "totalPipesPassed";
  static constexpr std::string_view totalDeathsOG = "totalDeathsOG";
  static constexpr std::string_view totalPipesPassedOG = "totalPipesPassedOG";
  static constexpr std::string_view worldsCompleted = "worldsCompleted";
  static constexpr std::string_view helmetsCount = "helmetsCount";
  static constexpr std::string_view helmetOn = "helmetOn";
  // Other prefixed values.
  static constexpr std::string_view hasAdsRemoved = "hasAdsRemoved";
  static constexpr std::string_view musicOff = "musicOff";
  static constexpr std::string_view firstShareDone = "FirstShareDone";
  static constexpr std::string_view getEpicLoggedIn = "GetEpicLoggedIn";
  // Unprefixed values.
  static constexpr std::string_view godMode = "GodMode";
  static constexpr std::string_view dropdownStatus = "DropdownStatus";

  // The installed key prefix (18 characters by default).
  static const std::string& Prefix();
  // Prefix() + name, no separator.
  static std::string Prefixed(std::string_view name);
};

}  // namespace tuvari
