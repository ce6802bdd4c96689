#pragma once
#include <optional>
#include <string_view>

#include "foundation/screen_shape.h"

namespace tuvari {

// Enumerations shared by every part of the game. Their value names are part of
// the stored formats (profile and statistics JSON member names; world names are
// scene names), so never rename them.
struct Enums {
  enum class GameTypes { Original = 0, ColorSwitch = 1, EasyMode = 2, HardMode = 3, TuvariDunk = 4, Rivals = 5, RealOG = 6 };
  enum class DeathType { Basic = 0, Fall = 1, Bounce = 2 };
  enum class Theme { OG = 0, Retro = 1, Forest = 2, SteamPunk = 3, Cactus = 4 };
  enum class Rank {
    Bronze5, Bronze4, Bronze3, Bronze2, Bronze1,
    Silver5, Silver4, Silver3, Silver2, Silver1,
    Gold5, Gold4, Gold3, Gold2, Gold1,
    Emerald5, Emerald4, Emerald3, Emerald2, Emerald1,
    Diamond5, Diamond4, Diamond3, Diamond2, Diamond1,
    Hacker5, Hacker4, Hacker3, Hacker2, Hacker1,
  };
  enum class RankFlags { None = 0, Bronze = 1, Silver = 2, Gold = 4, Emerald = 8, Diamond = 16, Hacker = 32 };
  enum class GameTaskType {
    FirstGamePlayedEachDay = 0,
    OpenAnEgg = 1,
    CrossFinishLine = 2,
    CompleteDailyShareTask = 3,
    RefillYourEnergyBar = 4,
    CompleteAllInGameTasks = 5,
    FullyUpgradeBird1 = 6,
    FullyUpgradeBird2 = 7,
    ConnectWallet = 8,
    Play3DaysInARow = 9,
    Play7DaysInARow = 10,
    Play14DaysInARow = 11,
    Play30DaysInARow = 12,
  };
  // Screen shapes and edges are the foundation's types under their shared names.
  using AspectRatios = ::tuvari::AspectRatios;
  using Direction = ::tuvari::Direction;
  enum class Bird { None = -1, Custom = 0, OG = 1, Eye3 = 2, Ship = 3, Penguin = 4, Zombie = 5, Gold = 6, VRZom = 7, BigBeak = 8 };
  enum class Currency { Coins = 0, Gems = 1 };
  enum class DeathObstacle { None = 0, Pipe = 1, Ground = 2 };

  static constexpr int ThemeCount = 5;
  static constexpr int RankCount = 30;
  static constexpr int GameTaskTypeCount = 13;
};

// Value names, as the stored formats write them.
std::string_view NameOf(Enums::Theme value);
std::string_view NameOf(Enums::Rank value);
std::string_view NameOf(Enums::GameTaskType value);
std::string_view NameOf(Enums::GameTypes value);

// Parses a value name (case-sensitive) or a decimal number of a defined value.
std::optional<Enums::GameTaskType> ParseGameTaskType(std::string_view text);
// True when the integer is a defined value of the enumeration.
bool IsDefinedTheme(int value);
bool IsDefinedRank(int value);

}  // namespace tuvari
