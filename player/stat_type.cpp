/*
 * Converts between counters and their names through one table, in which a counter's integer value
 * is its position.
 */
#include "player/stat_type.h"

#include <array>

#include "player/enum_text.h"

namespace tuvari {
namespace {

// Must follow the enumerators' order: entry 12 is "Die20" because Die20 is 12. Too many names fail
// to compile, but a forgotten one leaves an empty name at the end.
constexpr std::array<std::string_view, StatTypeCount> kNames = {
    "DailyWins",         "LoginStreak",        "UpgradedIdleBird", "DailyShareTask",    "WalletConnected",
    "EggsUpgradeTask",   "PipesUpgradeTask",   "TotalEggs",        "TotalDeaths",       "TotalPipesPassed",
    "TotalDeathsOG",     "TotalPipesPassedOG", "Die20",            "Die100",            "DiePipe49",
    "Pipes500Coins",     "Open7EggsCoins",     "Open10EggsFeathers", "Pipes1000Feathers", "Die100Feathers",
    "Open10EggsGuitar",  "Pipes2000Guitar"};

}  // namespace

std::string_view NameOf(StatType type) { return EnumText::NameAt(kNames, static_cast<int>(type)); }

std::optional<StatType> ParseStatType(std::string_view text) {
  std::optional<int> value = EnumText::Parse(kNames, text);
  if (!value) return std::nullopt;
  return static_cast<StatType>(*value);
}

}  // namespace tuvari
