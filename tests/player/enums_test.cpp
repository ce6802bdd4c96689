#include <gtest/gtest.h>

#include "player/config.h"
#include "player/enums.h"

namespace tuvari::test {
namespace {

TEST(EnumsTest, ValueNamesAreTheStoredNames) {
  EXPECT_EQ(NameOf(Enums::Theme::SteamPunk), "SteamPunk");
  EXPECT_EQ(NameOf(Enums::Rank::Hacker1), "Hacker1");
  EXPECT_EQ(static_cast<int>(Enums::Rank::Hacker1), 29);
  EXPECT_EQ(NameOf(Enums::GameTaskType::Play30DaysInARow), "Play30DaysInARow");
  EXPECT_EQ(NameOf(static_cast<Enums::Theme>(9)), "");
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
  EXPECT_FLOAT_EQ(Config::_Speed, 7.95f);
  EXPECT_FLOAT_EQ(Config::OG::_PipeGapVert, 7.095f);
  EXPECT_FLOAT_EQ(Config::RealOG::_MaxPipeCenter, 10.67f);
  EXPECT_FLOAT_EQ(Config::Player::_PlayerForce, 1110);
  EXPECT_EQ(Config::Screen::worldYBottom, 0);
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
