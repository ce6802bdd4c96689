/*
 * Runs the classic and quest pipe spawners in a stepped engine and checks where pairs are placed,
 * how wide they open, how they slide and when the finish pipe takes the place of a pooled pair.
 * One fixture template builds the same scene for either combination of pair and spawner; the tests
 * then call Spawn directly or step the engine and read the spawner's public state. Build has to
 * run first, since it fills in the fixture's pointers. Anything the first nine placements depend
 * on, such as a preference or the difficulty, must be set before Build, because its last step
 * already places them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/platform/player_prefs.h"
#include "engine/render/sprite_library.h"
#include "engine/tween/tweens.h"
#include "gameplay/basic_pipe_movement.h"
#include "gameplay/fantasy_controller.h"
#include "gameplay/og_pipe_spawner.h"
#include "gameplay/og_pipes.h"
#include "gameplay/original_pipe_spawner.h"
#include "gameplay/original_pipes.h"
#include "player/preference_keys.h"
#include "tests/gameplay/round_fixture.h"

namespace tuvari::test {
namespace {

using Progression = GameConstants::QuestModeProgressionControl;
using Quest = GameConstants::QuestMode;
using Levels = Quest::WorldLevels;

// A scene with a pool of pipe pairs, a spawner under test and its finish pipe;
// the pipe parent sits at x 12, past the right edge.
template <class Pair, class Spawner>
class PipeSceneTest : public RoundTest {
 protected:
  // The scene name is more than a label: with the same game type, "Home" yields a different
  // opening from "OG". The pool size must cover every pair that is active at once, and nine are
  // placed before Build returns.
  void Build(Enums::GameTypes type, int pooled = 12, const std::string& name = "Trophy") {
    Load(name, [this, type, pooled] {
      MakeCamera();
      controller = MakeController(type);
      auto* pool = engine.CreateObject("Pool")->template AddComponent<ObjectPooling>();
      pool->_PrefabsToPool.push_back(
          ObjectTemplate{"Pipes", [](GameObject& root) { BuildPipePair<Pair>(root, Tags::Score); }});
      // This count belongs to the template pushed just above; the two lists are filled in step.
      pool->_AmountToCreate.push_back(pooled);
      parent = engine.CreateObject("PipeParent");
      parent->GetTransform().SetPosition({12, 0, 0});
      finish = engine.CreateObject("FinishPipe");
      BuildPipePair<Pair>(*finish, Tags::Finish);
      // The finish pair starts switched off, so a test can tell from its active state whether the
      // spawner has used it.
      finish->SetActive(false);
      spawner = engine.CreateObject("PipeSpawner")->template AddComponent<Spawner>();
      spawner->_PipeParent = parent;
      spawner->_Pipes = pool->_PrefabsToPool.front();
      spawner->_FinishPipe = finish;
    });
    engine.Step();  // the pool fills at the end of the first frame; the spawner places its first pairs
  }
  // Returns the live, active pairs under the parent in child order, which the tests read as
  // placement order. A pair handed back to the pool drops out because it is reparented, while the
  // finish pipe is included once it has been placed.
  std::vector<Pair*> Placed() {
    std::vector<Pair*> out;
    for (const auto& child : parent->Children())
      if (child->IsAlive() && child->ActiveSelf()) out.push_back(child->template GetComponent<Pair>());
    return out;
  }
  // The opening is measured as the height of the top half above the pair's own origin, so it does
  // not change with the pair's centre.
  static float HalfOpening(const Pair& pair) { return pair._PipeTop->GetTransform().GetLocalPosition().y; }
  // Local x leaves out the parent's offset: the first pair reads 0 here while its world x is 12.
  static float LocalX(const Pair& pair) { return pair.GetTransform().GetLocalPosition().x; }
  // Looks at the top half only; the scoring collider is a separate child that tests check by
  // themselves.
  static bool CollidersOn(const GameObject& pair) {
    return pair.GetTransform().Find("Top")->GetGameObject().template GetComponent<BoxCollider2D>()->IsEnabled();
  }

  GameController* controller = nullptr;
  GameObject* parent = nullptr;
  GameObject* finish = nullptr;
  Spawner* spawner = nullptr;
};

using ClassicPipesTest = PipeSceneTest<OGPipes, OGPipeSpawner>;
using QuestPipesTest = PipeSceneTest<Original::Pipes, Original::PipeSpawner>;

// Feeds the random walk its own results 3000 times without spawning anything, so the step rules
// are tested over many draws and both bounds.
TEST_F(ClassicPipesTest, TheWalkStaysInBoundsAndTurnsBackAFullStepAfterAClamp) {
  Build(Enums::GameTypes::RealOG);
  int clampsTop = 0;
  int clampsBottom = 0;
  for (int i = 0; i < 3000; ++i) {
    // The old centre and clamp flags are copied first, because NextCenter overwrites the flags
    // with those of the new step.
    const float previous = spawner->previousGap;
    const bool wasMax = spawner->previousMax;
    const bool wasMin = spawner->previousMin;
    const float center = spawner->NextCenter(2, 8, -3.62f, 10.67f);
    // NextCenter leaves storing the centre to its caller here; without this line each draw would
    // start from the same place.
    spawner->previousGap = center;
    ASSERT_GE(center, -3.62f);
    ASSERT_LE(center, 10.67f);
    const float change = center - previous;
    // After a clamp at 10.67 the next centre must lie 2 to 8 lower, so between 2.67 and 8.67.
    // After one at -3.62 it lies between -1.62 and 4.38.
    if (wasMax) {
      ASSERT_LE(change, -2 + 1e-4f);
      ASSERT_GE(change, -8 - 1e-4f);
    }
    if (wasMin) {
      ASSERT_GE(change, 2 - 1e-4f);
      ASSERT_LE(change, 8 + 1e-4f);
    }
    // A clamped step may be shorter than 2, so it is left out: from 9.5 a step of 5 up ends at
    // 10.67, a change of only 1.17.
    if (!spawner->previousMax && !spawner->previousMin) {
      ASSERT_GE(std::fabs(change), 2 - 1e-4f);
    }
    clampsTop += spawner->previousMax ? 1 : 0;
    clampsBottom += spawner->previousMin ? 1 : 0;
  }
  // Without a fair number of clamps at both ends, the turn-back checks above could pass without
  // ever having run.
  EXPECT_GT(clampsTop, 10);
  EXPECT_GT(clampsBottom, 10);
}

TEST_F(ClassicPipesTest, NinePairsWaitAlongTheParentOnceThePoolIsFilled) {
  Build(Enums::GameTypes::RealOG);
  const std::vector<OGPipes*> placed = Placed();
  ASSERT_EQ(placed.size(), 9u);
  // spawnIndex is the ID the next pair will get, so after IDs 0 to 8 it stands at 9.
  EXPECT_EQ(spawner->spawnIndex, 9);
  for (size_t i = 0; i < placed.size(); ++i) {
    EXPECT_EQ(placed[i]->GetID(), static_cast<int>(i));
    EXPECT_NEAR(LocalX(*placed[i]), 10.41f * static_cast<float>(i), 1e-3f);
    EXPECT_FLOAT_EQ(HalfOpening(*placed[i]), 7.095f);
  }
  // The first centre is one step of 2 to 8 from 0.
  const float first = placed[0]->GetTransform().GetLocalPosition().y;
  EXPECT_GE(std::fabs(first), 2);
  EXPECT_LE(std::fabs(first), 8);
  // These two values fix where a sliding pair is retired: camX less width, -9 - 3 = -12.
  EXPECT_FLOAT_EQ(placed[0]->width, 3);
  EXPECT_FLOAT_EQ(placed[0]->camX, -9);
  engine.StepSeconds(1);
  EXPECT_NEAR(LocalX(*placed[0]), 0, 1e-4f);  // waiting for the round
}

TEST_F(ClassicPipesTest, TheFinishPipeComesAtIndexFiveThousandAndNothingAfterIt) {
  Build(Enums::GameTypes::RealOG);
  EXPECT_EQ(spawner->finishLine, 5000);
  // Jumping the index avoids thousands of real spawns. Index 4999 still takes a pooled pair, the
  // tenth of the twelve.
  spawner->spawnIndex = 4999;
  spawner->Spawn();
  EXPECT_NE(spawner->previousPipe.Get(), finish);
  EXPECT_EQ(spawner->previousPipe->GetComponent<OGPipes>()->GetID(), 4999);
  const int pooledActive = ObjectPooling::instance->CountActive("Pipes");
  spawner->Spawn();
  EXPECT_EQ(spawner->previousPipe.Get(), finish);
  EXPECT_TRUE(finish->ActiveSelf());
  EXPECT_EQ(finish->GetComponent<OGPipes>()->GetID(), 5000);
  // The finish pipe is the scene's own object, so placing it takes nothing from the pool.
  EXPECT_EQ(ObjectPooling::instance->CountActive("Pipes"), pooledActive);
  // A further call changes neither the index nor the last pipe, so spawning has ended for this
  // run.
  spawner->Spawn();
  EXPECT_EQ(spawner->spawnIndex, 5001);
  EXPECT_EQ(spawner->previousPipe.Get(), finish);
}

TEST_F(ClassicPipesTest, AtTheTopRankTheRunHasNoFinishPipe) {
  Build(Enums::GameTypes::RealOG);
  // The rank is changed after Build and still takes effect, so it must be read when a pipe is
  // spawned and not kept from the start.
  Profile()._CurrentRank = Enums::Rank::Hacker1;
  spawner->spawnIndex = 5000;
  spawner->Spawn();
  spawner->Spawn();
  EXPECT_EQ(spawner->spawnIndex, 5002);
  EXPECT_FALSE(finish->ActiveSelf());
  EXPECT_EQ(spawner->previousPipe->GetComponent<OGPipes>()->GetID(), 5001);
}

TEST_F(ClassicPipesTest, GodModeStripsPooledPipesButNotTheFinishPipe) {
  // Set before Build, since the nine pairs checked below are placed during it.
  PlayerPrefs::SetInt(PipeSpawnerBase::kGodModeKey, 1);
  Build(Enums::GameTypes::RealOG);
  for (OGPipes* pair : Placed()) {
    EXPECT_FALSE(CollidersOn(pair->GetGameObject()));
    // Only the deadly halves lose their colliders; the scoring trigger stays on, so passing a pair
    // can still be detected.
    EXPECT_TRUE(pair->GetTransform().Find("Score")->GetGameObject().GetComponent<BoxCollider2D>()->IsEnabled());
  }
  spawner->spawnIndex = 5000;
  spawner->Spawn();
  EXPECT_TRUE(CollidersOn(*finish));
}

TEST_F(ClassicPipesTest, OnlyTheUnprefixedGodModePreferenceCounts) {
  PlayerPrefs::SetInt(PreferenceKeys::Prefixed("GodMode"), 1);
  // The bare key holds 2 to show that god mode needs the value 1 and not just something other than
  // zero, while the prefixed key holds 1 and has no effect.
  PlayerPrefs::SetInt(PipeSpawnerBase::kGodModeKey, 2);
  Build(Enums::GameTypes::RealOG);
  for (OGPipes* pair : Placed()) EXPECT_TRUE(CollidersOn(pair->GetGameObject()));
}

TEST_F(ClassicPipesTest, PairsSlideAtTheClassicSpeedWithTheRoundAndFreezeAtADeath) {
  Build(Enums::GameTypes::RealOG);
  OGPipes* first = Placed()[0];
  Config::_Speed = 20;  // the base speed drives the ground, not these pipes
  controller->PlayGame();
  // Measuring starts after this frame, so the time spent waiting for the round is not counted in
  // the distance.
  engine.Step();  // the waiting routine sees the round
  const float start = first->GetTransform().GetPosition().x;
  engine.StepSeconds(1);
  // The tolerance is a little more than one frame of travel, about 0.13 units at 7.95 units per
  // second and a sixtieth of a second.
  EXPECT_NEAR(start - first->GetTransform().GetPosition().x, 7.95f, 0.15f);
  controller->GameOver(Enums::DeathType::Fall, 1);
  const float frozen = first->GetTransform().GetPosition().x;
  engine.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(first->GetTransform().GetPosition().x, frozen);
}

TEST_F(ClassicPipesTest, APairPastTheLeftEdgeReturnsToThePoolAndTheNextPairFollows) {
  Build(Enums::GameTypes::RealOG);
  OGPipes* first = Placed()[0];
  controller->PlayGame();
  // From x 12 to -9 - 3 at 7.95 units per second.
  engine.StepSeconds(24.0 / 7.95 + 0.1);
  EXPECT_FALSE(first->GetGameObject().ActiveSelf());
  EXPECT_EQ(first->GetTransform().GetParent(), ObjectPooling::instance->PoolParent());
  // Retiring one pair spawns exactly one new one, which moves the index from 9 to 10 and keeps
  // nine pairs under the parent.
  EXPECT_EQ(spawner->spawnIndex, 10);
  EXPECT_EQ(Placed().size(), 9u);
  EXPECT_EQ(spawner->previousPipe->GetComponent<OGPipes>()->GetID(), 9);
}

TEST_F(QuestPipesTest, LevelOnePlacesNinePooledPairsThenTheFinishAndStops) {
  Build(Enums::GameTypes::Original, 12, "OG");
  ASSERT_EQ(Quest::CurrentLevelPipes(), 9);
  EXPECT_EQ(Placed().size(), 9u);
  // Build used up indices 0 to 8, so this call reaches index 9, the level's pipe count, and places
  // the finish.
  spawner->Spawn();
  EXPECT_TRUE(spawner->finishPipeSpawned);
  EXPECT_EQ(spawner->previousPipe.Get(), finish);
  EXPECT_EQ(finish->GetComponent<Original::Pipes>()->GetID(), 9);
  spawner->Spawn();
  EXPECT_EQ(spawner->spawnIndex, 10);
}

TEST_F(QuestPipesTest, ACompletedLevelPlacesNothingMore) {
  Build(Enums::GameTypes::Original, 12, "OG");
  // Index 9 would otherwise bring the finish pipe; the completed flag stops the spawner before
  // that as well.
  Quest::currentLevelCompleted = true;
  spawner->Spawn();
  EXPECT_EQ(spawner->spawnIndex, 9);
}

TEST_F(QuestPipesTest, StepsAndOpeningsComeFromTheDifficultyCurve) {
  Quest::currentDifficultyLevel = Quest::DifficultyLevels::level6;
  // Recomputes horzGap and vertGap for the chosen difficulty; it runs before Build so that the
  // first placements already use them.
  Progression::CalculateXYGapBwPipes();
  Build(Enums::GameTypes::Original, 12, "OG");
  const std::vector<Original::Pipes*> placed = Placed();
  for (size_t i = 0; i < placed.size(); ++i) {
    // Each opening is vertGap less a random 0.1 to 0.5. With a vertGap of 7, for example, it would
    // lie between 6.5 and 6.9.
    EXPECT_GE(HalfOpening(*placed[i]), Progression::vertGap - 0.5f - 1e-4f);
    EXPECT_LE(HalfOpening(*placed[i]), Progression::vertGap - 0.1f + 1e-4f);
    if (i == 0) continue;
    const float step = LocalX(*placed[i]) - LocalX(*placed[i - 1]);
    EXPECT_GE(step, Progression::horzGap - 0.6f - 1e-4f);
    EXPECT_LE(step, Progression::horzGap - 0.2f + 1e-4f);
  }
}

TEST_F(QuestPipesTest, TheBossLevelBringsItsLastThreePlacementsCloserAndNarrower) {
  Quest::currentLevel = Levels::level5;
  // No round is started, so no pair slides away and returns to the pool; all 39 are active
  // together and need a pool larger than the default 12.
  Build(Enums::GameTypes::Original, 45, "OG");
  const int pipes = Quest::CurrentLevelPipes();
  ASSERT_EQ(pipes, 39);
  while (!spawner->finishPipeSpawned) spawner->Spawn();
  std::vector<Original::Pipes*> placed = Placed();
  ASSERT_EQ(placed.size(), 40u);
  for (int i = 1; i <= pipes; ++i) {
    const float step = LocalX(*placed[i]) - LocalX(*placed[i - 1]);
    const float half = HalfOpening(*placed[i]);
    // With 39 pipes this covers indices 37, 38 and 39: the last two pooled pairs and the finish
    // pipe itself.
    if (i >= pipes - 2) {
      EXPECT_NEAR(step, Progression::horzGap - 2, 1e-3f) << i;
      EXPECT_NEAR(half, Progression::vertGap - 1, 1e-4f) << i;
    } else {
      EXPECT_LE(step, Progression::horzGap - 0.2f + 1e-3f) << i;
      EXPECT_GE(half, Progression::vertGap - 0.5f - 1e-4f) << i;
    }
  }
  EXPECT_EQ(placed.back()->GetGameObject().GetName(), "FinishPipe");
}

TEST_F(QuestPipesTest, TheHomeScenesMenuPipesHaveTheWiderOpening) {
  Build(Enums::GameTypes::Original, 12, "Home");
  for (Original::Pipes* pair : Placed()) EXPECT_FLOAT_EQ(HalfOpening(*pair), 9.195f);
}

TEST_F(QuestPipesTest, ARunningSlideKeepsTheSpeedItStartedWith) {
  Build(Enums::GameTypes::Original, 12, "OG");
  Original::Pipes* first = Placed()[0];
  controller->PlayGame();
  // Lets the slide begin at the old speed; the change to 30 below must then leave it alone.
  engine.Step();
  const float oldSpeed = Config::OG::_Speed;
  Config::OG::_Speed = 30;
  const float start = first->GetTransform().GetPosition().x;
  engine.StepSeconds(1);
  // The speed is shared outside the fixture, so it is put back before the test ends.
  Config::OG::_Speed = oldSpeed;
  EXPECT_NEAR(start - first->GetTransform().GetPosition().x, 7.95f, 0.15f);
}

TEST_F(QuestPipesTest, TheFantasySkinIsOneRandomSetSharedByThePairs) {
  Build(Enums::GameTypes::Original, 12, "OG");
  GameObject* holder = engine.CreateObject("Fantasy");
  auto* fantasy = holder->AddComponent<FantasyController>();
  for (int i = 0; i < 3; ++i) {
    // Only set 1 uses the finish sprites, so the names checked at the end show which index was
    // applied.
    fantasy->_TopPipes.push_back(SpriteLibrary::Get(i == 1 ? "pipe_finish_top" : "pipe_top"));
    fantasy->_BottomPipes.push_back(SpriteLibrary::Get(i == 1 ? "pipe_finish_bottom" : "pipe_bottom"));
  }
  EXPECT_GE(fantasy->pipes, 0);
  EXPECT_LE(fantasy->pipes, 2);
  // Replaces the random choice with a known one, once its range of 0 to 2 has been checked.
  fantasy->pipes = 1;
  Original::Pipes* pair = Placed()[0];
  pair->GetGameObject().AddComponent<FantasyPipe>()->_Controller = fantasy;
  engine.Step();
  EXPECT_EQ(pair->_TopPipeImg[0]->GetSprite()->name, "pipe_finish_top");
  EXPECT_EQ(pair->_BottomPipeImg[0]->GetSprite()->name, "pipe_finish_bottom");
}

TEST_F(ClassicPipesTest, ABasicPipeSlidesAtTwiceTheBaseSpeedWithoutARound) {
  Build(Enums::GameTypes::RealOG);
  GameObject* pipe = engine.CreateObject("BasicPipe");
  pipe->GetTransform().SetPosition({10, 0, 0});
  engine.CreateObject("Sprite", pipe)->AddComponent<SpriteRenderer>()->SetSpriteByName("pipe_top");
  pipe->AddComponent<BasicPipeMovement>();
  engine.Step();
  const float start = pipe->GetTransform().GetPosition().x;
  engine.StepSeconds(0.5);
  // Half a second at twice 7.95 covers 7.95 units, the distance a classic pair slides in a whole
  // second.
  EXPECT_NEAR(start - pipe->GetTransform().GetPosition().x, 7.95f, 0.3f);
  // The whole way from 10 to -12 is 22 units, about 1.4 seconds at 15.9 per second, so the slide
  // is over by now and the pipe rests exactly at its end.
  engine.StepSeconds(2);
  EXPECT_FALSE(pipe->ActiveSelf());
  EXPECT_FLOAT_EQ(pipe->GetTransform().GetPosition().x, -12);
}

TEST_F(ClassicPipesTest, GetPipeNamesTheParentsChildren) {
  Build(Enums::GameTypes::RealOG);
  EXPECT_EQ(spawner->GetPipe(0)->GetGameObject().GetComponent<OGPipes>()->GetID(), 0);
  // Nine children use indices 0 to 8, so 9 is the first one past the end; an index out of range on
  // either side gives null.
  EXPECT_EQ(spawner->GetPipe(9), nullptr);
  EXPECT_EQ(spawner->GetPipe(-1), nullptr);
}

}  // namespace
}  // namespace tuvari::test
