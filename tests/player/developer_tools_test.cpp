/*
 * Runs the developer components in the test engine and checks what they leave behind: rectangles
 * moved to the Config limits, feather totals in the log, and statistics raised by key presses. A
 * test builds its objects, steps the engine so the components start, then reads the results from
 * the rectangles, the log history or the profile's tracker. The key tests also need a
 * CoroutineRunner, because a press merely queues an increment that runs some frames later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/ui/rect_transform.h"
#include "foundation/coroutine_runner.h"
#include "player/config.h"
#include "player/debug_center_change.h"
#include "player/debug_pipe_center.h"
#include "player/debug_y_bound.h"
#include "player/game_tracker.h"
#include "player/my_stats.h"
#include "player/player_profile.h"
#include "player/tester.h"
#include "tests/player/player_fixture.h"

namespace tuvari::test {
namespace {

using DeveloperToolsTest = PlayerTest;

TEST_F(DeveloperToolsTest, LimitMarkersSetTheirRectanglesOnceAtStart) {
  RectTransform *change = nullptr, *top = nullptr, *bottom = nullptr, *bound = nullptr;
  engine.Build([&] {
    auto marker = [&](const char* name) {
      RectTransform* rect = CreateUiObject(engine, name, nullptr).GetComponent<RectTransform>();
      // Width 30 and x 5 must survive in all the results below, so a component that wrote the
      // wrong coordinate would show.
      rect->SetSizeDelta({30, 2});
      rect->SetAnchoredPosition({5, 1});
      return rect;
    };
    change = marker("CentreChange");
    change->GetGameObject().AddComponent<DebugCenterChange>();
    top = marker("CentreTop");
    // _Max picks the limit: set, the marker goes to y 11, the starting Config::_MaxPipeCenter;
    // left at its default, to y -4, the starting _MinPipeCenter.
    top->GetGameObject().AddComponent<DebugPipeCenter>()->_Max = true;
    bottom = marker("CentreBottom");
    bottom->GetGameObject().AddComponent<DebugPipeCenter>();
    bound = marker("TopBound");
    bound->GetGameObject().AddComponent<DebugYBound>();
  });
  engine.Step();
  EXPECT_EQ(change->GetSizeDelta(), (Vector2{30, 8}));
  EXPECT_EQ(change->GetAnchoredPosition(), (Vector2{5, 1}));
  EXPECT_EQ(top->GetAnchoredPosition(), (Vector2{5, 11}));
  EXPECT_EQ(bottom->GetAnchoredPosition(), (Vector2{5, -4}));
  EXPECT_EQ(bound->GetAnchoredPosition(), (Vector2{5, 14}));
  EXPECT_EQ(bound->GetSizeDelta(), (Vector2{30, 2}));

  // Once: a later change of the limits moves nothing.
  const float maxCentre = Config::_MaxPipeCenter;
  Config::_MaxPipeCenter = 20;
  engine.StepFrames(2);
  EXPECT_EQ(top->GetAnchoredPosition(), (Vector2{5, 11}));
  // Config values are static and outlive the engine's objects, so the old limit is put back by
  // hand. A failed EXPECT above does not end the test, so this line still runs.
  Config::_MaxPipeCenter = maxCentre;
}

TEST_F(DeveloperToolsTest, TesterLogsTheTrophyEggFeathersOfEveryRank) {
  engine.CreateObject("Tester")->AddComponent<Tester>();
  engine.Step();
  std::vector<std::string> lines;
  for (const LogMessage& line : Log::History())
    if (line.message.starts_with("Rank: ")) lines.push_back(line.message);
  // One line per rank. ASSERT stops the test here, since front(), [1] and back() need the lines to
  // exist.
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines.front(), "Rank: Bronze5, Total Feathers: 100, Total Points: 100");
  // The totals fit 100 + 50 * rank number: Bronze4 is 1, giving 150, and Hacker1 is 29, giving
  // 1550.
  EXPECT_EQ(lines[1], "Rank: Bronze4, Total Feathers: 150, Total Points: 150");
  EXPECT_EQ(lines.back(), "Rank: Hacker1, Total Feathers: 1550, Total Points: 1550");
  engine.StepFrames(2);
  int again = 0;
  // The history is not cleared, so a second run of the listing would bring this count to 60.
  for (const LogMessage& line : Log::History()) again += line.message.starts_with("Rank: ");
  EXPECT_EQ(again, 30) << "only at start";
}

// The statistic keys on a fresh player's tracker, with the task queue running.
class MyStatsTest : public PlayerTest {
 protected:
  MyStatsTest() {
    input = &engine.AddSystem<InputSystem>();
    engine.CreateObject("Runner")->AddComponent<CoroutineRunner>();
    App::m_PlayerProfile = std::make_shared<PlayerProfile>();
    engine.CreateObject("Stats")->AddComponent<MyStats>();
    engine.Step();
  }
  // The release is queued after the held frames and delivered by the steps that follow, so the
  // next Press of the same key is a new press.
  void Press(std::initializer_list<KeyCode> keys, int heldFrames = 1) {
    for (KeyCode key : keys) input->QueueKey(key, true);
    engine.StepFrames(heldFrames);
    for (KeyCode key : keys) input->QueueKey(key, false);
    engine.StepFrames(3);  // the queued increments run
  }
  int Value(StatType type) { return App::m_PlayerProfile->_GameTracker->GetStatValue(type); }

  InputSystem* input = nullptr;
};

TEST_F(MyStatsTest, EachKeyBumpsItsStatisticOncePerPress) {
  struct Case {
    KeyCode key;
    StatType stat;
    int amount;
  } cases[] = {
      {KeyCode::A, StatType::EggsUpgradeTask, 1},    {KeyCode::B, StatType::PipesUpgradeTask, 100},
      {KeyCode::C, StatType::TotalEggs, 1},          {KeyCode::D, StatType::TotalDeaths, 1},
      {KeyCode::E, StatType::TotalPipesPassed, 1},   {KeyCode::F, StatType::TotalDeathsOG, 1},
      {KeyCode::G, StatType::TotalPipesPassedOG, 1}, {KeyCode::H, StatType::Die20, 1},
      {KeyCode::I, StatType::Die100, 10},            {KeyCode::J, StatType::DiePipe49, 1},
      {KeyCode::K, StatType::Pipes500Coins, 100},    {KeyCode::L, StatType::Open7EggsCoins, 1},
      {KeyCode::M, StatType::Open10EggsFeathers, 1}, {KeyCode::N, StatType::Pipes1000Feathers, 100},
      {KeyCode::O, StatType::Die100Feathers, 10},
  };
  for (const Case& c : cases) {
    Press({c.key});
    EXPECT_EQ(Value(c.stat), c.amount) << NameOf(c.stat);
    // Counting on each of the 20 held frames would take B from 100 to 2100 instead of 200.
    Press({c.key}, 20);
    EXPECT_EQ(Value(c.stat), 2 * c.amount) << NameOf(c.stat) << ": a held key counts once";
  }
  EXPECT_EQ(Value(StatType::LoginStreak), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey(App::kProfileKey)) << "the keys save nothing";
}

TEST_F(MyStatsTest, KeysPressedInTheSameFrameAllCount) {
  Press({KeyCode::A, KeyCode::C, KeyCode::B});
  EXPECT_EQ(Value(StatType::EggsUpgradeTask), 1);
  EXPECT_EQ(Value(StatType::TotalEggs), 1);
  EXPECT_EQ(Value(StatType::PipesUpgradeTask), 100);
  Press({KeyCode::P, KeyCode::Z});
  int total = 0;
  // Summing all the statistics catches a stray key on any of them: 1 + 1 + 100 from the first
  // press leaves 102.
  for (int type = 0; type < StatTypeCount; ++type) total += Value(static_cast<StatType>(type));
  EXPECT_EQ(total, 102) << "keys past O do nothing";
}

}  // namespace
}  // namespace tuvari::test
