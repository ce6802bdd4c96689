#pragma once
#include <optional>
#include <string_view>

namespace tuvari {

// The statistics counters. Value names are the "_GameTracker" member names:
// never rename them.
enum class StatType {
  DailyWins = 0,
  LoginStreak = 1,
  UpgradedIdleBird = 2,
  DailyShareTask = 3,
  WalletConnected = 4,
  EggsUpgradeTask = 5,
  PipesUpgradeTask = 6,
  TotalEggs = 7,
  TotalDeaths = 8,
  TotalPipesPassed = 9,
  TotalDeathsOG = 10,
  TotalPipesPassedOG = 11,
  Die20 = 12,
  Die100 = 13,
  DiePipe49 = 14,
  Pipes500Coins = 15,
  Open7EggsCoins = 16,
  Open10EggsFeathers = 17,
  Pipes1000Feathers = 18,
  Die100Feathers = 19,
  Open10EggsGuitar = 20,
  Pipes2000Guitar = 21,
};

inline constexpr int StatTypeCount = 22;

// The value name; empty for an undefined value.
std::string_view NameOf(StatType type);
// A value name (case-sensitive) or the decimal number of a defined value.
std::optional<StatType> ParseStatType(std::string_view text);

}  // namespace tuvari
