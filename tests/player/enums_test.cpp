/*
 * Pins the numbers and spellings of the enumerations and the starting values of the tuning
 * variables, so a reordering, a rename or a changed literal fails here. The enumeration tests go
 * from value to number and name, then back through the parsers, and also feed the task parser text
 * it must refuse. The config test reads live static variables, so it depends on other tests in the
 * same process putting back what they change. The last test checks that foundation code sees the
 * camera edges held in the player's Config.
 */
#include <gtest/gtest.h>

#include "player/config.h"
#include "player/enums.h"
#include "player/stat_type.h"

namespace tuvari::test {
namespace {

TEST(EnumsTest, ValueNamesAreTheStoredNames) {
  EXPECT_EQ(NameOf(Enums::Theme::SteamPunk), "SteamPunk");
  EXPECT_EQ(NameOf(Enums::Rank::Hacker1), "Hacker1");
  // Six tiers of five ranks, counted from 0, put the last one at 6 * 5 - 1 = 29.
  EXPECT_EQ(static_cast<int>(Enums::Rank::Hacker1), 29);
  EXPECT_EQ(NameOf(Enums::GameTaskType::Play30DaysInARow), "Play30DaysInARow");
  // The themes run from 0 to 4, so 9 belongs to none; NameOf answers with empty text instead of
  // failing.
  EXPECT_EQ(NameOf(static_cast<Enums::Theme>(9)), "");
}

// Names and numbers that saves, preferences and scene names carry: the
// statistics' member names, the rank number and name, the partner task
// names, the quest world's number and scene name.
TEST(EnumsTest, EveryStoredValueKeepsItsNumberAndName) {
  // The first two members hold what the code yields, the last two the literals it must match.
  // Reducing values to int and text lets four unrelated enumerations share one table. The view
  // does not own its characters, so it relies on NameOf returning text that outlives the call.
  struct Stored {
    int number;
    std::string_view name;
    int expectedNumber;
    const char* expectedName;
  };
  // One row per value, of any of the four enumerations.
  const auto row = [](auto v, int n, const char* name) { return Stored{static_cast<int>(v), NameOf(v), n, name}; };
  using S = StatType;
  using R = Enums::Rank;
  using T = Enums::GameTaskType;
  using W = Enums::Theme;
  // The numbers are written out by hand so that a shift shows: a new rank placed before Bronze4 in
  // an implicitly numbered list would make Bronze4 2 instead of 1. Nothing here compares the
  // table's length with the enumerations' counts, so a newly added value needs a row of its own.
  const Stored table[] = {
      row(S::DailyWins, 0, "DailyWins"),
      row(S::LoginStreak, 1, "LoginStreak"),
      row(S::UpgradedIdleBird, 2, "UpgradedIdleBird"),
      row(S::DailyShareTask, 3, "DailyShareTask"),
      row(S::WalletConnected, 4, "WalletConnected"),
      row(S::EggsUpgradeTask, 5, "EggsUpgradeTask"),
      row(S::PipesUpgradeTask, 6, "PipesUpgradeTask"),
      row(S::TotalEggs, 7, "TotalEggs"),
      row(S::TotalDeaths, 8, "TotalDeaths"),
      row(S::TotalPipesPassed, 9, "TotalPipesPassed"),
      row(S::TotalDeathsOG, 10, "TotalDeathsOG"),
      row(S::TotalPipesPassedOG, 11, "TotalPipesPassedOG"),
      row(S::Die20, 12, "Die20"),
      row(S::Die100, 13, "Die100"),
      row(S::DiePipe49, 14, "DiePipe49"),
      row(S::Pipes500Coins, 15, "Pipes500Coins"),
      row(S::Open7EggsCoins, 16, "Open7EggsCoins"),
      row(S::Open10EggsFeathers, 17, "Open10EggsFeathers"),
      row(S::Pipes1000Feathers, 18, "Pipes1000Feathers"),
      row(S::Die100Feathers, 19, "Die100Feathers"),
      row(S::Open10EggsGuitar, 20, "Open10EggsGuitar"),
      row(S::Pipes2000Guitar, 21, "Pipes2000Guitar"),
      row(R::Bronze5, 0, "Bronze5"),
      row(R::Bronze4, 1, "Bronze4"),
      row(R::Bronze3, 2, "Bronze3"),
      row(R::Bronze2, 3, "Bronze2"),
      row(R::Bronze1, 4, "Bronze1"),
      row(R::Silver5, 5, "Silver5"),
      row(R::Silver4, 6, "Silver4"),
      row(R::Silver3, 7, "Silver3"),
      row(R::Silver2, 8, "Silver2"),
      row(R::Silver1, 9, "Silver1"),
      row(R::Gold5, 10, "Gold5"),
      row(R::Gold4, 11, "Gold4"),
      row(R::Gold3, 12, "Gold3"),
      row(R::Gold2, 13, "Gold2"),
      row(R::Gold1, 14, "Gold1"),
      row(R::Emerald5, 15, "Emerald5"),
      row(R::Emerald4, 16, "Emerald4"),
      row(R::Emerald3, 17, "Emerald3"),
      row(R::Emerald2, 18, "Emerald2"),
      row(R::Emerald1, 19, "Emerald1"),
      row(R::Diamond5, 20, "Diamond5"),
      row(R::Diamond4, 21, "Diamond4"),
      row(R::Diamond3, 22, "Diamond3"),
      row(R::Diamond2, 23, "Diamond2"),
      row(R::Diamond1, 24, "Diamond1"),
      row(R::Hacker5, 25, "Hacker5"),
      row(R::Hacker4, 26, "Hacker4"),
      row(R::Hacker3, 27, "Hacker3"),
      row(R::Hacker2, 28, "Hacker2"),
      row(R::Hacker1, 29, "Hacker1"),
      row(T::FirstGamePlayedEachDay, 0, "FirstGamePlayedEachDay"),
      row(T::OpenAnEgg, 1, "OpenAnEgg"),
      row(T::CrossFinishLine, 2, "CrossFinishLine"),
      row(T::CompleteDailyShareTask, 3, "CompleteDailyShareTask"),
      row(T::RefillYourEnergyBar, 4, "RefillYourEnergyBar"),
      row(T::CompleteAllInGameTasks, 5, "CompleteAllInGameTasks"),
      row(T::FullyUpgradeBird1, 6, "FullyUpgradeBird1"),
      row(T::FullyUpgradeBird2, 7, "FullyUpgradeBird2"),
      row(T::ConnectWallet, 8, "ConnectWallet"),
      row(T::Play3DaysInARow, 9, "Play3DaysInARow"),
      row(T::Play7DaysInARow, 10, "Play7DaysInARow"),
      row(T::Play14DaysInARow, 11, "Play14DaysInARow"),
      row(T::Play30DaysInARow, 12, "Play30DaysInARow"),
      row(W::OG, 0, "OG"),
      row(W::Retro, 1, "Retro"),
      row(W::Forest, 2, "Forest"),
      row(W::SteamPunk, 3, "SteamPunk"),
      row(W::Cactus, 4, "Cactus"),
  };
  for (const Stored& s : table) {
    // Each check prints the other column when it fails, so a wrong number is reported with its
    // name and a wrong name with its number.
    EXPECT_EQ(s.number, s.expectedNumber) << s.expectedName;
    EXPECT_EQ(s.name, s.expectedName) << s.expectedNumber;
  }
  // The loaders read the statistic and task names back.
  for (int i = 0; i < StatTypeCount; ++i) {
    // Going by the count rather than the table also covers a statistic that has no row yet. The
    // cast assumes that the values run from 0 without holes.
    const StatType type = static_cast<StatType>(i);
    EXPECT_EQ(ParseStatType(NameOf(type)), type) << i;
  }
  for (int i = 0; i < Enums::GameTaskTypeCount; ++i) {
    const auto type = static_cast<Enums::GameTaskType>(i);
    // The parser returns an optional; an empty one is unequal to every value, so a name it cannot
    // read fails here without being dereferenced.
    EXPECT_EQ(ParseGameTaskType(NameOf(type)), type) << i;
  }
  // Nothing stands past the last value.
  EXPECT_EQ(NameOf(static_cast<StatType>(StatTypeCount)), "");
  // A count that is too low fails here: with RankCount at 29 the cast would give Hacker1 and its
  // name instead of empty text. One that is too high can pass here, but for tasks the round trip
  // above would fail on the unnamed value.
  EXPECT_EQ(NameOf(static_cast<Enums::Rank>(Enums::RankCount)), "");
  EXPECT_EQ(NameOf(static_cast<Enums::GameTaskType>(Enums::GameTaskTypeCount)), "");
  EXPECT_EQ(NameOf(static_cast<Enums::Theme>(Enums::ThemeCount)), "");
}

TEST(EnumsTest, TaskNamesParseByNameOrNumberOnly) {
  struct Case {
    const char* text;
    std::optional<Enums::GameTaskType> expected;
  };
  // Digits are accepted as a value's number if they fall in 0 to 12, so "2" is CrossFinishLine
  // while "13", the first number past the end, and "-1" give nothing. Names must match in case,
  // and empty text is refused rather than read as 0.
  const Case cases[] = {
      {"OpenAnEgg", Enums::GameTaskType::OpenAnEgg},
      {"2", Enums::GameTaskType::CrossFinishLine},
      {"openanegg", std::nullopt},
      {"13", std::nullopt},
      {"-1", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseGameTaskType(c.text), c.expected) << c.text;
}

TEST(ConfigTest, TuningStartsAtTheTableValues) {
  struct Tuning {
    const char* name;
    // Bound to the variable itself, so the loop compares what Config holds at that moment. The
    // name beside it is typed by hand and serves only the failure message.
    const float& value;
    float expected;
  };
  // The three main groups share speed and horizontal gap but differ in _PipeGapVert: 6.1708 in
  // Config, 7.095 in OG and 6.45 in RealOG. Mixing up the groups therefore fails on that row. The
  // screen edges must still be 0 here, so a test that sets them has to clear them again.
  const Tuning table[] = {
      {"Config::_Speed", Config::_Speed, 7.95f},
      {"Config::_PipeGap", Config::_PipeGap, 10.41f},
      {"Config::_PipeGapVert", Config::_PipeGapVert, 6.1708f},
      {"Config::_MinVertChange", Config::_MinVertChange, 2},
      {"Config::_MaxVertChange", Config::_MaxVertChange, 8},
      {"Config::_MinPipeCenter", Config::_MinPipeCenter, -4},
      {"Config::_MaxPipeCenter", Config::_MaxPipeCenter, 11},
      {"Config::OG::_Speed", Config::OG::_Speed, 7.95f},
      {"Config::OG::_PipeGap", Config::OG::_PipeGap, 10.41f},
      {"Config::OG::_PipeGapVert", Config::OG::_PipeGapVert, 7.095f},
      {"Config::OG::_MinVertChange", Config::OG::_MinVertChange, 2},
      {"Config::OG::_MaxVertChange", Config::OG::_MaxVertChange, 8},
      {"Config::OG::_MinPipeCenter", Config::OG::_MinPipeCenter, -3.62f},
      {"Config::OG::_MaxPipeCenter", Config::OG::_MaxPipeCenter, 10.67f},
      {"Config::RealOG::_Speed", Config::RealOG::_Speed, 7.95f},
      {"Config::RealOG::_PipeGap", Config::RealOG::_PipeGap, 10.41f},
      {"Config::RealOG::_PipeGapVert", Config::RealOG::_PipeGapVert, 6.45f},
      {"Config::RealOG::_MinVertChange", Config::RealOG::_MinVertChange, 2},
      {"Config::RealOG::_MaxVertChange", Config::RealOG::_MaxVertChange, 8},
      {"Config::RealOG::_MinPipeCenter", Config::RealOG::_MinPipeCenter, -3.62f},
      {"Config::RealOG::_MaxPipeCenter", Config::RealOG::_MaxPipeCenter, 10.67f},
      {"Config::Player::_PlayerGravity", Config::Player::_PlayerGravity, 8},
      {"Config::Player::_PlayerForce", Config::Player::_PlayerForce, 1110},
      {"Config::Player::_PlayerTopBound", Config::Player::_PlayerTopBound, 14},
      {"Config::Screen::worldXRight", Config::Screen::worldXRight, 0},
      {"Config::Screen::worldXLeft", Config::Screen::worldXLeft, 0},
      {"Config::Screen::worldYTop", Config::Screen::worldYTop, 0},
      {"Config::Screen::worldYBottom", Config::Screen::worldYBottom, 0},
      {"Config::Arcade::ColorSwitch::_PipeGap", Config::Arcade::ColorSwitch::_PipeGap, 12.28f},
      {"Config::Arcade::EasyMode::_PipeGap", Config::Arcade::EasyMode::_PipeGap, 10.28f},
      {"Config::Arcade::EasyMode::_StartPipeGap", Config::Arcade::EasyMode::_StartPipeGap, 12.27f},
      {"Config::Arcade::EasyMode::_EndPipeGap", Config::Arcade::EasyMode::_EndPipeGap, 7.4675f},
      {"Config::Arcade::EasyMode::_ScoreUntilSmallGap", Config::Arcade::EasyMode::_ScoreUntilSmallGap, 75},
      {"Config::Arcade::EasyMode::_MinPipeCenter", Config::Arcade::EasyMode::_MinPipeCenter, -3.07f},
      {"Config::Arcade::EasyMode::_MaxPipeCenter", Config::Arcade::EasyMode::_MaxPipeCenter, 4},
      {"Config::Arcade::HardMode::_PipeGap", Config::Arcade::HardMode::_PipeGap, 10.28f},
      {"Config::Arcade::HardMode::_PipeGapVert", Config::Arcade::HardMode::_PipeGapVert, 7.33f},
      {"Config::Arcade::TuvariDunk::_PipeGap", Config::Arcade::TuvariDunk::_PipeGap, 10.28f},
      {"Config::Arcade::TuvariDunk::_MinHoopCenter", Config::Arcade::TuvariDunk::_MinHoopCenter, -4},
      {"Config::Arcade::TuvariDunk::_MaxHoopCenter", Config::Arcade::TuvariDunk::_MaxHoopCenter, 8.65f},
  };
  // Single-precision values exactly as written: no rounding slack.
  for (const Tuning& t : table) EXPECT_EQ(t.value, t.expected) << t.name;
}

}  // namespace
}  // namespace tuvari::test

#include "foundation/screen_details.h"
#include "player/app.h"

namespace tuvari::test {
namespace {
// Nothing in this test installs the hooks, so they must already be in place when it starts. The
// last check compares function addresses: refresh has to be App::SetScreenDetails itself, not a
// wrapper around it.
TEST(ScreenDetailsHookTest, FoundationReadsThePlayersCameraEdges) {
  // The edges differ in size as well as sign, so reading the wrong side, or one side negated,
  // would fail.
  Config::Screen::worldXLeft = -3.5f;
  Config::Screen::worldXRight = 4.25f;
  EXPECT_FLOAT_EQ(ScreenDetails::WorldXLeft(), -3.5f);
  EXPECT_FLOAT_EQ(ScreenDetails::WorldXRight(), 4.25f);
  EXPECT_EQ(ScreenDetails::refresh, &App::SetScreenDetails);
  // This is a plain TEST without a fixture to reset anything, and the tuning test expects both
  // edges to be 0.
  Config::Screen::worldXLeft = Config::Screen::worldXRight = 0;
}
}  // namespace
}  // namespace tuvari::test
