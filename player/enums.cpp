/*
 * Maps enumeration values to their stored names through tables indexed by the numeric value, and
 * reads task types back through the same table. A cast integer outside a table gives an empty
 * name.
 */
#include "player/enums.h"

#include <array>

#include "player/enum_text.h"

namespace tuvari {
namespace {

// Position in each table is the enum value, so names must keep the enum's order. A surplus name
// fails to compile, but a missing one silently leaves an empty string at the end.
constexpr std::array<std::string_view, Enums::ThemeCount> kThemes = {"OG", "Retro", "Forest", "SteamPunk", "Cactus"};
constexpr std::array<std::string_view, Enums::RankCount> kRanks = {
    "Bronze5",  "Bronze4",  "Bronze3",  "Bronze2",  "Bronze1",  "Silver5",  "Silver4",  "Silver3",
    "Silver2",  "Silver1",  "Gold5",    "Gold4",    "Gold3",    "Gold2",    "Gold1",    "Emerald5",
    "Emerald4", "Emerald3", "Emerald2", "Emerald1", "Diamond5", "Diamond4", "Diamond3", "Diamond2",
    "Diamond1", "Hacker5",  "Hacker4",  "Hacker3",  "Hacker2",  "Hacker1"};
constexpr std::array<std::string_view, Enums::GameTaskTypeCount> kTasks = {
    "FirstGamePlayedEachDay", "OpenAnEgg",         "CrossFinishLine",   "CompleteDailyShareTask",
    "RefillYourEnergyBar",    "CompleteAllInGameTasks", "FullyUpgradeBird1", "FullyUpgradeBird2",
    "ConnectWallet",          "Play3DaysInARow",   "Play7DaysInARow",   "Play14DaysInARow",
    "Play30DaysInARow"};
// The size is written out because Enums has no count for game types; a new type needs it raised.
constexpr std::array<std::string_view, 7> kGameTypes = {"Original", "ColorSwitch", "EasyMode", "HardMode",
                                                        "TuvariDunk", "Rivals", "RealOG"};

}  // namespace

std::string_view NameOf(Enums::Theme value) { return EnumText::NameAt(kThemes, static_cast<int>(value)); }
std::string_view NameOf(Enums::Rank value) { return EnumText::NameAt(kRanks, static_cast<int>(value)); }
std::string_view NameOf(Enums::GameTaskType value) { return EnumText::NameAt(kTasks, static_cast<int>(value)); }
std::string_view NameOf(Enums::GameTypes value) { return EnumText::NameAt(kGameTypes, static_cast<int>(value)); }

// Both "ConnectWallet" and "8" give ConnectWallet, while "13" and empty text give nothing.
std::optional<Enums::GameTaskType> ParseGameTaskType(std::string_view text) {
  std::optional<int> value = EnumText::Parse(kTasks, text);
  if (!value) return std::nullopt;
  return static_cast<Enums::GameTaskType>(*value);
}

// A range test is enough because the values run from 0 without gaps.
bool IsDefinedTheme(int value) { return value >= 0 && value < Enums::ThemeCount; }
bool IsDefinedRank(int value) { return value >= 0 && value < Enums::RankCount; }

}  // namespace tuvari
