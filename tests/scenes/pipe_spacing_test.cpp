#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/ui_event_system.h"
#include "gameplay/ai_setup.h"
#include "gameplay/pipe_pair.h"
#include "gameplay/rivals_player.h"
#include "tests/scenes/scene_fixture.h"
#include "tests/scenes/session_fixture.h"

namespace tuvari::test {
namespace {

using Progression = GameConstants::QuestModeProgressionControl;
using Quest = GameConstants::QuestMode;

// Watches the pairs under a pipe parent frame by frame and keeps, for every
// pair placed after the first nine (a recycled one), the least and the most
// distance along x to the pair placed just before it while both are out.
// Only neighbours whose slides run at the same speed are compared.
class SpacingWatch {
 public:
  SpacingWatch(GameObject& parent, std::function<float()> speed) : parent_(parent), speed_(std::move(speed)) {}

  void Look() {
    std::map<int, float> x;
    for (const auto& child : parent_.Children()) {
      if (!child->IsAlive() || !child->ActiveSelf()) continue;
      const PipePair* pair = child->GetComponent<PipePair>();
      if (!pair) continue;
      x[pair->ID] = pair->GetTransform().GetPosition().x;
      speeds_.try_emplace(pair->ID, speed_());
    }
    for (const auto& [id, at] : x) {
      const auto before = x.find(id - 1);
      if (id < PipeSpawnerBase::kPairsOnStart || before == x.end() || speeds_[id] != speeds_[id - 1]) continue;
      const float gap = at - before->second;
      auto [range, added] = gaps_.try_emplace(id, gap, gap);
      if (!added) range->second = {std::min(range->second.first, gap), std::max(range->second.second, gap)};
    }
  }
  // Recycled pair id -> (least, most) distance to its predecessor.
  const std::map<int, std::pair<float, float>>& Gaps() const { return gaps_; }

 private:
  GameObject& parent_;
  std::function<float()> speed_;
  std::map<int, float> speeds_;
  std::map<int, std::pair<float, float>> gaps_;
};

// Every measured distance is the step; the first pair off it is reported.
void ExpectEveryGap(const SpacingWatch& watch, float gap, size_t atLeast, const char* pipes) {
  EXPECT_GE(watch.Gaps().size(), atLeast) << pipes;
  for (const auto& [id, range] : watch.Gaps()) {
    if (std::fabs(range.first - gap) <= 1e-3f && std::fabs(range.second - gap) <= 1e-3f) continue;
    ADD_FAILURE() << pipes << " pair " << id << " was " << range.first << " to " << range.second << " after the one before it, not "
                  << gap;
    return;
  }
}

class PipeSpacingTest : public GameSceneTest {
 protected:
  // Flies the scripted player, looking at the pipes after every frame, until done() or the seconds are up.
  void FlyWatching(SpacingWatch& watch, const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) {
      FlyOneFrame();
      watch.Look();
    }
  }
};

TEST_F(PipeSpacingTest, RecycledClassicPairsKeepTheClassicStepOverALongRun) {
  Random::InitState(5);
  PlayerPrefs::SetInt("GodMode", 1);
  SetUpScenes();
  Enter("Trophy");
  SpacingWatch watch(Find("PipeParent"), [] { return Config::RealOG::_Speed; });
  FlyWatching(watch, [this] { return Score() >= 40 || !Controller().IsGamePlaying(); }, 90);
  ASSERT_EQ(Score(), 40) << "the scripted player fell";
  ExpectEveryGap(watch, Config::RealOG::_PipeGap, 30, "classic");
}

TEST_F(PipeSpacingTest, RecycledQuestPairsKeepTheStepsTheyWerePlacedWith) {
  Random::InitState(11);
  PlayerPrefs::SetInt("GodMode", 1);
  Quest::currentLevel = Quest::WorldLevels::level5;  // 39 pipes, the last three closer
  Quest::currentDifficultyLevel = Progression::DifficultyLevels::level2;
  Progression::CalculateXYGapBwPipes();
  SetUpScenes();
  Enter("OG");
  const float step = Progression::horzGap;  // the finish moves the curve on
  SpacingWatch watch(Find("PipeParent"), [] { return Config::OG::_Speed; });
  // The finish hands off at once: the world is complete and the next scene is on its way.
  const auto finished = [] { return Quest::currentLevelCompleted || GameConstants::worldComplete; };
  FlyWatching(watch, [&] { return finished() || !Controller().IsGamePlaying(); }, 90);
  ASSERT_TRUE(finished()) << "the scripted player fell at " << Score();
  const int pipes = Progression::worldLevelPipes[4];
  std::vector<float> drawn;
  for (const auto& [id, range] : watch.Gaps()) {
    EXPECT_NEAR(range.first, range.second, 1e-3f) << "pair " << id << " drifted after its placement";
    if (id >= pipes - 2) {
      EXPECT_NEAR(range.first, step - Progression::bossLevelDeltaX, 1e-3f) << "boss pair " << id;
      continue;
    }
    EXPECT_GE(range.first, step - Progression::randomMaxHorz - 1e-3f) << "pair " << id;
    EXPECT_LE(range.second, step - Progression::randomMinHorz + 1e-3f) << "pair " << id;
    drawn.push_back(range.first);
  }
  ASSERT_GE(drawn.size(), 25u);
  // The x steps are drawn evenly from their range, so their mean sits near its middle.
  const float mean = std::accumulate(drawn.begin(), drawn.end(), 0.0f) / static_cast<float>(drawn.size());
  EXPECT_NEAR(mean, step - 0.4f, 0.1f);
  EXPECT_EQ(watch.Gaps().count(pipes), 1u) << "the finish pipe was measured too";
}

TEST_F(PipeSpacingTest, RecycledRivalsPipesKeepTheBaseStepOnALongCourse) {
  Random::InitState(20240611);
  Quest::currentLevel = Quest::WorldLevels::level5;  // a course of 40 pipes
  UiEventSystem::Install(engine);
  flownBird = "Player";
  SetUpScenes();
  Enter("Rivals");
  AISetup* lobby = engine.FindObjectOfType<AISetup>(true);
  for (int i = 0; i < 600 && !lobby->Button->interactable; ++i) engine.Step();
  ASSERT_TRUE(UiEventSystem::Current()->ClickNamed("StartButton"));
  // The race's speed ramp makes later slides faster; only pipes started at one speed are compared.
  SpacingWatch watch(Find("PipeParent"), [] { return Config::_Speed; });
  auto* player = Find("Player").GetComponent<Rivals::Player>();
  for (int i = 0; i < 240 && Find("Player").GetTransform().GetPosition().x <= -5; ++i) {
    engine.Step();
    watch.Look();
  }
  Tap();
  FlyWatching(watch, [&] { return player->finished || !Controller().IsGamePlaying(); }, 60);
  ASSERT_TRUE(player->finished) << "the scripted player fell at " << Score();
  ExpectEveryGap(watch, Config::_PipeGap, 15, "rivals");
}

class HomeDemoSpacingTest : public SessionTest {};

TEST_F(HomeDemoSpacingTest, TheDemoFlightsRecycledPairsKeepTheQuestStep) {
  Launch();
  ASSERT_TRUE(ReachHome());
  GameObject* parent = engine.FindIncludingInactive("HomeDemo/PipeParent");
  ASSERT_NE(parent, nullptr);
  SpacingWatch watch(*parent, [] { return Config::OG::_Speed; });
  for (int i = 0; i < 60 * 60; ++i) {
    engine.Step();
    watch.Look();
  }
  ExpectEveryGap(watch, Config::OG::_PipeGap, 35, "home demo");
}

}  // namespace
}  // namespace tuvari::test
