#include <gtest/gtest.h>

#include "player/config.h"
#include "player/enums.h"
#include "player/stat_type.h"

namespace tuvari::test {
namespace {

TEST(EnumsTest, ValueNamesAreTheStoredNames) {
  EXPECT_EQ(NameOf(Enums::Theme::SteamPunk), "SteamPunk");
  EXPECT_EQ(NameOf(Enums::Rank::Hacker1), "Hacker1");
  EXPECT_EQ(static_cast<int>(Enums::Rank::Hacker1), 29);
  EXPECT_EQ(NameOf(Enums::GameTaskType::Play30DaysInARow), "Play30DaysInARow");
  EXPECT_EQ(NameOf(static_cast<Enums::Theme>(9)), "");
}

// Names and numbers that saves, preferences and scene names carry: the
// statistics' member names, the rank number and name, the partner task
// names, the quest world's number and scene name.
TEST(EnumsTest, EveryStoredValueKeepsItsNumberAndName) {
  struct Stored {
    int number;
    std::string_view name;
    int expectedNumber;
    const char* expectedName;
  };
  const auto stat = [](StatType v, int n, const char* name) { return Stored{static_cast<int>(v), NameOf(v), n, name}; };
  const auto rank = [](Enums::Rank v, int n, const char* name) { return Stored{static_cast<int>(v), NameOf(v), n, name}; };
  const auto task = [](Enums::GameTaskType v, int n, const char* name) {
    return Stored{static_cast<int>(v), NameOf(v), n, name};
  };
  const auto theme = [](Enums::Theme v, int n, const char* name) { return Stored{static_cast<int>(v), NameOf(v), n, name}; };
  using S = StatType;
  using R = Enums::Rank;
  using T = Enums::GameTaskType;
  using W = Enums::Theme;
  const Stored table[] = {
      stat(S::DailyWins, 0, "DailyWins"),
      stat(S::LoginStreak, 1, "LoginStreak"),
      stat(S::UpgradedIdleBird, 2, "UpgradedIdleBird"),
      stat(S::DailyShareTask, 3, "DailyShareTask"),
      stat(S::WalletConnected, 4, "WalletConnected"),
      stat(S::EggsUpgradeTask, 5, "EggsUpgradeTask"),
      stat(S::PipesUpgradeTask, 6, "PipesUpgradeTask"),
      stat(S::TotalEggs, 7, "TotalEggs"),
      stat(S::TotalDeaths, 8, "TotalDeaths"),
      stat(S::TotalPipesPassed, 9, "TotalPipesPassed"),
      stat(S::TotalDeathsOG, 10, "TotalDeathsOG"),
      stat(S::TotalPipesPassedOG, 11, "TotalPipesPassedOG"),
      stat(S::Die20, 12, "Die20"),
      stat(S::Die100, 13, "Die100"),
      stat(S::DiePipe49, 14, "DiePipe49"),
      stat(S::Pipes500Coins, 15, "Pipes500Coins"),
      stat(S::Open7EggsCoins, 16, "Open7EggsCoins"),
      stat(S::Open10EggsFeathers, 17, "Open10EggsFeathers"),
      stat(S::Pipes1000Feathers, 18, "Pipes1000Feathers"),
      stat(S::Die100Feathers, 19, "Die100Feathers"),
      stat(S::Open10EggsGuitar, 20, "Open10EggsGuitar"),
      stat(S::Pipes2000Guitar, 21, "Pipes2000Guitar"),
      rank(R::Bronze5, 0, "Bronze5"),
      rank(R::Bronze4, 1, "Bronze4"),
      rank(R::Bronze3, 2, "Bronze3"),
      rank(R::Bronze2, 3, "Bronze2"),
      rank(R::Bronze1, 4, "Bronze1"),
      rank(R::Silver5, 5, "Silver5"),
      rank(R::Silver4, 6, "Silver4"),
      rank(R::Silver3, 7, "Silver3"),
      rank(R::Silver2, 8, "Silver2"),
      rank(R::Silver1, 9, "Silver1"),
      rank(R::Gold5, 10, "Gold5"),
      rank(R::Gold4, 11, "Gold4"),
      rank(R::Gold3, 12, "Gold3"),
      rank(R::Gold2, 13, "Gold2"),
      rank(R::Gold1, 14, "Gold1"),
      rank(R::Emerald5, 15, "Emerald5"),
      rank(R::Emerald4, 16, "Emerald4"),
      rank(R::Emerald3, 17, "Emerald3"),
      rank(R::Emerald2, 18, "Emerald2"),
      rank(R::Emerald1, 19, "Emerald1"),
      rank(R::Diamond5, 20, "Diamond5"),
      rank(R::Diamond4, 21, "Diamond4"),
      rank(R::Diamond3, 22, "Diamond3"),
      rank(R::Diamond2, 23, "Diamond2"),
      rank(R::Diamond1, 24, "Diamond1"),
      rank(R::Hacker5, 25, "Hacker5"),
      rank(R::Hacker4, 26, "Hacker4"),
      rank(R::Hacker3, 27, "Hacker3"),
      rank(R::Hacker2, 28, "Hacker2"),
      rank(R::Hacker1, 29, "Hacker1"),
      task(T::FirstGamePlayedEachDay, 0, "FirstGamePlayedEachDay"),
      task(T::OpenAnEgg, 1, "OpenAnEgg"),
      task(T::CrossFinishLine, 2, "CrossFinishLine"),
      task(T::CompleteDailyShareTask, 3, "CompleteDailyShareTask"),
      task(T::RefillYourEnergyBar, 4, "RefillYourEnergyBar"),
      task(T::CompleteAllInGameTasks, 5, "CompleteAllInGameTasks"),
      task(T::FullyUpgradeBird1, 6, "FullyUpgradeBird1"),
      task(T::FullyUpgradeBird2, 7, "FullyUpgradeBird2"),
      task(T::ConnectWallet, 8, "ConnectWallet"),
      task(T::Play3DaysInARow, 9, "Play3DaysInARow"),
      task(T::Play7DaysInARow, 10, "Play7DaysInARow"),
      task(T::Play14DaysInARow, 11, "Play14DaysInARow"),
      task(T::Play30DaysInARow, 12, "Play30DaysInARow"),
      theme(W::OG, 0, "OG"),
      theme(W::Retro, 1, "Retro"),
      theme(W::Forest, 2, "Forest"),
      theme(W::SteamPunk, 3, "SteamPunk"),
      theme(W::Cactus, 4, "Cactus"),
  };
  for (const Stored& s : table) {
    EXPECT_EQ(s.number, s.expectedNumber) << s.expectedName;
    EXPECT_EQ(s.name, s.expectedName) << s.expectedNumber;
  }
  // The loaders read the statistic and task names back.
  for (int i = 0; i < StatTypeCount; ++i) {
    const StatType type = static_cast<StatType>(i);
    EXPECT_EQ(ParseStatType(NameOf(type)), type) << i;
  }
  for (int i = 0; i < Enums::GameTaskTypeCount; ++i) {
    const auto type = static_cast<Enums::GameTaskType>(i);
    EXPECT_EQ(ParseGameTaskType(NameOf(type)), type) << i;
  }
  // Nothing stands past the last value.
  EXPECT_EQ(NameOf(static_cast<StatType>(StatTypeCount)), "");
  EXPECT_EQ(NameOf(static_cast<Enums::Rank>(Enums::RankCount)), "");
  EXPECT_EQ(NameOf(static_cast<Enums::GameTaskType>(Enums::GameTaskTypeCount)), "");
  EXPECT_EQ(NameOf(static_cast<Enums::Theme>(Enums::ThemeCount)), "");
}

TEST(EnumsTest, TaskNamesParseByNameOrNumberOnly) {
  struct Case {
    const char* text;
    std::optional<Enums::GameTaskType> expected;
  };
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
    const float& value;
    float expected;
  };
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
TEST(ScreenDetailsHookTest, FoundationReadsThePlayersCameraEdges) {
  Config::Screen::worldXLeft = -3.5f;
  Config::Screen::worldXRight = 4.25f;
  EXPECT_FLOAT_EQ(ScreenDetails::WorldXLeft(), -3.5f);
  EXPECT_FLOAT_EQ(ScreenDetails::WorldXRight(), 4.25f);
  EXPECT_EQ(ScreenDetails::refresh, &App::SetScreenDetails);
  Config::Screen::worldXLeft = Config::Screen::worldXRight = 0;
}
}  // namespace
}  // namespace tuvari::test
