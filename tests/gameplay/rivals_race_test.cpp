/*
 * Runs rivals races in a stepped engine and checks the bus, the computer birds, the pipe course
 * and the scoring hook by reading their fields. Scene tests call BuildRace first, then SetupAI for
 * a hidden, parked field, StartRace for one under way, or the spawner directly for pipes alone.
 * The jump multipliers need no scene and are drawn from a bare controller. The sorting counter,
 * the pipe flag, the base speed and the hooks are process-wide, so expected numbers such as 143
 * hold only from a freshly reset state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "player/game_constants.h"
#include "tests/gameplay/rivals_fixture.h"

namespace tuvari::test {
namespace {

struct ForcesCase {
  const char* name;
  int count;
  float maxShare;
  float minShare;
  int strong;  // entries of 1.1
  int weak;    // entries of 0.95..0.96
  int normal;  // entries of 1
};

// The shares round half to even, each on its own.
const ForcesCase kForces[] = {
    {"NoStrongBirds", 80, 0.0f, 1.0f, 0, 80, 0},
    {"MostStrong", 80, 0.8f, 0.2f, 64, 16, 0},
    {"Half", 80, 0.5f, 0.5f, 40, 40, 0},
    {"TiesRoundToEven", 10, 0.25f, 0.35f, 2, 4, 4},  // 2.5 -> 2, 3.5 -> 4: one normal entry per gap
    {"BothTiesRoundUpAndTheListGrows", 10, 0.15f, 0.95f, 2, 10, 0},  // 1.5 -> 2, 9.5 -> 10
    {"NothingAsked", 6, 0.0f, 0.0f, 0, 0, 6},
};

class JumpForces : public RivalsTest, public ::testing::WithParamInterface<ForcesCase> {};

TEST_P(JumpForces, HoldTheRoundedSharesOfStrongWeakAndNormalBirdsShuffled) {
  const ForcesCase& c = GetParam();
  RivalsController race;
  const std::vector<float> forces = race.PrepareJumpForces(c.count, c.maxShare, c.minShare);
  // The list is as long as asked unless the rounded shares add up to more: a count of 10 with 2
  // strong and 10 weak birds gives 12 entries.
  ASSERT_EQ(static_cast<int>(forces.size()), std::max(c.count, c.strong + c.weak));
  int strong = 0, weak = 0, normal = 0;
  for (float f : forces) {
    // The strong and normal values are fixed literals, so exact comparison works; weak ones are
    // drawn and only a range fits them.
    if (f == 1.1f)
      ++strong;
    else if (f == 1.0f)
      ++normal;
    else if (f >= 0.95f && f <= 0.96f)
      ++weak;
    else
      ADD_FAILURE() << "unexpected multiplier " << f;
  }
  EXPECT_EQ(strong, c.strong);
  EXPECT_EQ(weak, c.weak);
  EXPECT_EQ(normal, c.normal);
}

INSTANTIATE_TEST_SUITE_P(Shares, JumpForces, ::testing::ValuesIn(kForces),
                         [](const ::testing::TestParamInfo<ForcesCase>& info) { return info.param.name; });

TEST_F(RivalsTest, JumpForcesAreShuffledAndEachWeakBirdDrawsItsOwn) {
  RivalsController race;
  // Half of the 80 are strong, so a shuffled first half holds about 20 of them; the limit of 35
  // leaves wide room for chance.
  const std::vector<float> forces = race.PrepareJumpForces(80, 0.5f, 0.5f);
  // Unshuffled, the first 40 would all be strong.
  EXPECT_LT(std::count(forces.begin(), forces.begin() + 40, 1.1f), 35);
  std::vector<float> weak;
  for (float f : forces)
    if (f < 1) weak.push_back(f);
  // std::unique only drops equal neighbours, so the values must be sorted first. The distance to
  // the iterator it returns is then the number of different draws, which would be 1 if all weak
  // birds shared one.
  std::sort(weak.begin(), weak.end());
  EXPECT_GT(std::unique(weak.begin(), weak.end()) - weak.begin(), 30);
}

TEST_F(RivalsTest, SetupBuildsTheBusWithThePlayerSeatedAndEightyBirdsAllHidden) {
  BuildRace();
  race->SetupAI();
  GameObject* bus = race->_Spawner.Get();
  ASSERT_NE(bus, nullptr);
  EXPECT_FALSE(bus->ActiveSelf());
  EXPECT_EQ(bus->GetParent(), &race->GetGameObject());
  EXPECT_EQ(bus->GetTransform().GetPosition(), RivalsController::kBusStart);
  // The seat of the whale bus; the skin is the bird's first child and lends its wings.
  EXPECT_EQ(player->GetGameObject().GetParent(), bus);
  EXPECT_EQ(player->GetTransform().GetLocalPosition(), RivalsController::kWhaleSeat);
  Transform* skin = player->GetTransform().GetChild(0);
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->GetGameObject().GetName(), "Skin");
  EXPECT_EQ(skin->GetLocalPosition(), Vector3(0.25f, 0, 0));
  EXPECT_EQ(player->_FlyAnimation.Get(), skin->GetGameObject().GetComponentInChildren<SpriteAnimation>(true));
  ASSERT_EQ(race->allAI.size(), 80u);
  for (AI* bird : Present()) {
    const Vector3 local = bird->GetTransform().GetLocalPosition();
    EXPECT_GE(local.x, -22);
    EXPECT_LE(local.x, -11.8f);
    EXPECT_FLOAT_EQ(local.y, 0.51f);
    EXPECT_TRUE(bird->GetGameObject().ActiveSelf());
    // The bird itself is switched on, but the bus that carries it is not, so it counts as inactive
    // in the hierarchy and has not woken.
    EXPECT_FALSE(bird->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(bird->HasAwoken());  // they wake with the bus
    EXPECT_TRUE(bird->_AIJumpForce == 1.1f || (bird->_AIJumpForce >= 0.95f && bird->_AIJumpForce <= 0.96f));
  }
  EXPECT_EQ(AI::order, 143);
}

TEST_F(RivalsTest, TheOtherBusSeatsThePlayerFurtherBack) {
  BuildRace();
  // Must come before SetupAI, which seats the player according to this flag.
  race->whale = false;
  race->SetupAI();
  EXPECT_EQ(player->GetTransform().GetLocalPosition(), RivalsController::kBusSeat);
}

TEST_F(RivalsTest, StartingPlacesNineCoursePipesAndReleasesTheBirdsOneAfterAnother) {
  BuildRace();
  bool panelOpened = false;
  RoundHooks::openGameplay = [&](bool showCoin) { panelOpened = showCoin; };
  ScoreController* score = engine.CreateObject("Score")->AddComponent<ScoreController>();
  score->score = 4;
  StartRace();
  EXPECT_TRUE(panelOpened);
  // The bus wakes the birds: each takes the next shared sorting number.
  EXPECT_EQ(AI::order, 143 + 80);
  // The pool was filled, so the course is placed within the start and queued in every bird.
  EXPECT_EQ(Course().size(), 9u);
  for (AI* bird : Present()) EXPECT_EQ(bird->yPositions.size(), 9u);
  EXPECT_TRUE(race->GetBus()->firstgo);

  // 2.25 s / 80 apart on real time, the first in this frame's tween stage.
  std::vector<int> releasedAt;
  // Entry n is the count after n + 1 steps at 60 a second. The 80th release is due 79 x 0.028125 =
  // 2.22 s in, so entry 120, at about 2.02 s, still has only some 72 birds, while entry 135 has
  // them all.
  for (int frame = 0; frame < 150; ++frame) {
    engine.Step();
    if (frame == 1) {
      EXPECT_EQ(score->score, 0);  // reset 0.01 s in
    }
    releasedAt.push_back(static_cast<int>(std::count_if(race->allAI.begin(), race->allAI.end(), [](const Handle<AI>& b) {
      return b && b->_Rigidbody->GetBodyType() == RigidbodyType2D::Dynamic;
    })));
  }
  EXPECT_GE(releasedAt[0], 1);
  EXPECT_LE(releasedAt[0], 2);
  EXPECT_LT(releasedAt[120], 80);  // 2.0 s in
  EXPECT_EQ(releasedAt[135], 80);  // 2.25 s in
  // Released: under the race controller, 0.495, sorted 800 downwards, aiming at the first pipe.
  std::vector<int> orders;
  for (AI* bird : Present()) {
    EXPECT_EQ(bird->GetGameObject().GetParent(), &race->GetGameObject());
    EXPECT_FLOAT_EQ(bird->GetTransform().GetLocalScale().x, 0.495f);
    EXPECT_FLOAT_EQ(bird->GetComponent<Rigidbody2D>()->GetGravityScale(), 8);
    orders.push_back(bird->GetComponent<SortingGroup>()->GetSortingOrder());
  }
  EXPECT_EQ(orders.front(), 800);
  EXPECT_EQ(orders.back(), 721);
  EXPECT_EQ(race->aiSorting, 720);
}

TEST_F(RivalsTest, ABirdGoneBeforeItsReleaseIsSkipped) {
  BuildRace();
  StartRace();
  AI* second = race->allAI[1].Get();
  engine.Destroy(&second->GetGameObject());
  engine.StepSeconds(2.4);
  EXPECT_FALSE(race->allAI[1]);
  EXPECT_EQ(Present().size(), 79u);
  // The destroyed bird uses up no sorting number: 79 releases take the counter from 800 to 721.
  EXPECT_EQ(race->aiSorting, 800 - 79);
}

TEST_F(RivalsTest, TheRaceNeverRaisesOnPlayAndItsHandlerWouldStopTheRound) {
  BuildRace();
  int plays = 0;
  GameController::OnPlay.Add([&] { ++plays; });
  StartRace();
  engine.StepFrames(10);
  EXPECT_EQ(plays, 0);
  EXPECT_TRUE(controller->IsGamePlaying());
  race->_CharactersUI = ObjectTemplate{"CharactersUI", [](GameObject&) {}};
  GameController::OnPlay.Raise();
  EXPECT_NE(engine.Find("CharactersUI"), nullptr);
  engine.StepSeconds(0.12);
  EXPECT_FALSE(controller->IsGamePlaying());
}

TEST_F(RivalsTest, KnockOutsHitTheFirstBirdStillPresentUntilAPipeTakesIt) {
  BuildRace();
  race->SetupAI();
  race->KillAi();
  AI* first = race->allAI[0].Get();
  // One time in five the knock-out is one more flap instead; repeated calls hit the same bird.
  for (int i = 0; i < 20 && !first->noMoreJumping; ++i) race->KillAi();
  EXPECT_TRUE(first->noMoreJumping);
  EXPECT_FALSE(race->allAI[1]->noMoreJumping);
  engine.Destroy(&first->GetGameObject());
  engine.Step();
  // The bound keeps a bird that never gets knocked out from hanging the test; with four chances in
  // five per call, 20 misses in a row are practically impossible.
  for (int i = 0; i < 20 && !race->allAI[1]->noMoreJumping; ++i) race->KillAi();
  EXPECT_TRUE(race->allAI[1]->noMoreJumping);
  for (AI* bird : Present()) engine.Destroy(&bird->GetGameObject());
  engine.Step();
  race->KillAi();  // nobody left: nothing happens
  EXPECT_TRUE(Present().empty());
}

TEST_F(RivalsTest, TheScoreKnocksBirdsOutOnlyAboveFiveAndOnlyWhileARaceExists) {
  BuildRace();
  race->SetupAI();
  engine.CreateObject("Score")->AddComponent<ScoreController>();
  int knocks = 0;
  // Replaces the hook the race put in, so calls are counted and no bird is really knocked out.
  RoundHooks::rivalsKillAi = [&] { ++knocks; };
  for (int i = 0; i < 5; ++i) player->GiveScore();
  EXPECT_EQ(knocks, 0);
  // Scores 6 to 205 are all above five. 200 x 0.75 makes 150 expected knocks, and the limits lie
  // 20 either side, a little over three standard deviations.
  for (int i = 0; i < 200; ++i) player->GiveScore();
  // v < r with v in [0, 1] and r in [0.5, 1]: three times in four.
  EXPECT_GT(knocks, 130);
  EXPECT_LT(knocks, 170);
  // The race installs its own hook and removes it when it goes.
  RoundHooks::rivalsKillAi = nullptr;
  Load("Other", [this] { MakeController(Enums::GameTypes::Rivals)->GetGameObject().AddComponent<RivalsController>(); });
  EXPECT_TRUE(static_cast<bool>(RoundHooks::rivalsKillAi));
  // Leaving for an empty scene destroys the race, which must take its hook along; a hook left
  // behind could still reach a controller that is gone.
  Load("Empty", [] {});
  EXPECT_FALSE(static_cast<bool>(RoundHooks::rivalsKillAi));
}

TEST_F(RivalsTest, WhenTheRoundStopsEveryBirdLeftFliesOnToTheRight) {
  BuildRace();
  StartRace();
  engine.StepSeconds(2.5);
  engine.Destroy(&race->allAI[3]->GetGameObject());
  engine.Step();
  controller->StopGamePlaying();
  controller->GameOver(Enums::DeathType::Fall, 2);  // a second stop keeps the one carrier
  for (AI* bird : Present()) EXPECT_EQ(bird->GetGameObject().GetComponents<AIContinue>().size(), 1u);
  AI* bird = Present().front();
  AIContinue* carrier = bird->GetComponent<AIContinue>();
  // The carrier follows the base speed as it changes: 9 shows in the very next step as 9 / 60 =
  // 0.15 units. A pipe's slide, by contrast, keeps the speed it began with.
  Config::_Speed = 9;
  float before = bird->GetTransform().GetPosition().x;
  engine.Step();
  EXPECT_NEAR(bird->GetTransform().GetPosition().x - before, 9.0f / 60, 1e-3f);
  carrier->_Distance = 0;
  before = bird->GetTransform().GetPosition().x;
  engine.Step();
  EXPECT_FLOAT_EQ(bird->GetTransform().GetPosition().x, before);
}

TEST_F(RivalsTest, TheLevelOneCourseIsTenPipesFromTheFirstPipeToTheFinish) {
  BuildRace();
  race->SetupAI();
  engine.StartRoutine(spawner->SpawnInit());
  for (int i = 0; i < 5; ++i) spawner->Spawn();  // more than the course holds
  // Holds the index of the last pipe, not the number of pipes; spawnIndex ends one above it and
  // surplus calls add nothing.
  EXPECT_EQ(spawner->pipeFinish, 9);
  EXPECT_EQ(spawner->spawnIndex, 10);
  const std::vector<Rivals::Pipes*> course = Course();
  ASSERT_EQ(course.size(), 10u);
  EXPECT_EQ(course.front()->GetGameObject().GetName(), "FirstPipe");
  EXPECT_FLOAT_EQ(course.front()->GetTransform().GetLocalPosition().y, 2.9f);
  EXPECT_EQ(&course.back()->GetGameObject(), finish);
  const float offset = 6.1708f + 2.1f;
  for (size_t i = 0; i < course.size(); ++i) {
    const Rivals::Pipes& pipe = *course[i];
    EXPECT_EQ(pipe.GetID(), static_cast<int>(i));
    EXPECT_NEAR(pipe.GetTransform().GetLocalPosition().x, 10.41f * static_cast<float>(i), 1e-3f);
    const float y = pipe.GetTransform().GetLocalPosition().y;
    // Pipes 1 to 4 stay within one unit of the middle, while the others may lie from -4 to 11, a
    // range that also takes in the first pipe's fixed 2.9.
    if (i >= 1 && i <= 4) {
      EXPECT_GE(y, -1);
      EXPECT_LE(y, 1);
    } else {
      EXPECT_GE(y, -4);
      EXPECT_LE(y, 11);
    }
    EXPECT_FLOAT_EQ(pipe._PipeTop->GetTransform().GetLocalPosition().y, offset);
    EXPECT_FLOAT_EQ(pipe._PipeBottom->GetTransform().GetLocalPosition().y, -offset);
  }
  // Every bird aims at each pipe's actual place, in course order.
  const std::deque<Vector2>& targets = race->allAI[0]->yPositions;
  ASSERT_EQ(targets.size(), 10u);
  for (size_t i = 0; i < course.size(); ++i) {
    EXPECT_FLOAT_EQ(targets[i].x, course[i]->GetTransform().GetPosition().x);
    EXPECT_FLOAT_EQ(targets[i].y, course[i]->GetTransform().GetPosition().y);
  }
}

TEST_F(RivalsTest, TheCourseLengthFollowsTheQuestLevel) {
  // Set before the race is built, so the level is in place whenever the length is worked out. This
  // level gives 40 pipes, numbered 0 to 39, and the 20 calls beyond that place nothing.
  GameConstants::QuestMode::currentLevel = GameConstants::QuestMode::WorldLevels::level5;
  BuildRace(40);
  for (int i = 0; i < 60; ++i) spawner->Spawn();
  EXPECT_EQ(spawner->pipeFinish, 39);
  EXPECT_EQ(Course().size(), 40u);
}

TEST_F(RivalsTest, WithoutAFreePipeNothingIsPlacedAndTheIndexWaits) {
  BuildRace(2);
  spawner->loaded = true;
  for (int i = 0; i < 3; ++i) spawner->Spawn();  // the first pipe and the two pooled
  EXPECT_EQ(spawner->spawnIndex, 3);
  spawner->Spawn();  // the pool grows by two but hands nothing out this time
  EXPECT_EQ(spawner->spawnIndex, 3);
  // The call that got no pipe left the index at 3, so this one fills that same place, 3 x 10.41 =
  // 31.23, and the course has no gap.
  spawner->Spawn();
  EXPECT_EQ(spawner->spawnIndex, 4);
  EXPECT_NEAR(Course().back()->GetTransform().GetLocalPosition().x, 3 * 10.41f, 1e-3f);
}

TEST_F(RivalsTest, TheFirstFivePipesShowOneHalfInTurnsThatCarryOverToTheNextRace) {
  BuildRace(14);
  for (int i = 0; i < 7; ++i) spawner->Spawn();
  auto shown = [](const Rivals::Pipes& pipe) {
    return std::make_pair(pipe._PipeTop->ActiveSelf(), pipe._PipeBottom->ActiveSelf());
  };
  const std::vector<Rivals::Pipes*> course = Course();
  using Halves = std::pair<bool, bool>;  // top, bottom
  const Halves expected[] = {{false, true}, {false, true}, {true, false}, {false, true}, {true, false}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(shown(*course[static_cast<size_t>(i)]), expected[i]) << i;
    EXPECT_FALSE(course[static_cast<size_t>(i)]->_Feather->ActiveSelf()) << i;
  }
  for (size_t i = 5; i < 7; ++i) {
    EXPECT_EQ(shown(*course[i]), Halves(true, true)) << i;
    EXPECT_TRUE(course[i]->_Feather->ActiveSelf()) << i;
  }
  EXPECT_TRUE(Rivals::Pipes::up);
  // The next race starts from the flag this one left: pipe 1 now hides its bottom.
  BuildRace(14);
  // Two calls reach pipe 1, which showed its bottom half in the race before. The same half here
  // would mean that building a race had reset the flag.
  for (int i = 0; i < 2; ++i) spawner->Spawn();
  EXPECT_EQ(shown(*Course()[1]), Halves(true, false));
}

TEST_F(RivalsTest, ThePipesSlideAtTheBaseSpeedAndFreezeAtADeathButNotAtAStop) {
  BuildRace();
  StartRace();
  engine.Step();
  Rivals::Pipes* pipe = Course().front();
  // Changed while a slide is running. A slide that followed the live value would move 6 / 60 = 0.1
  // per step instead of the expected 7.95 / 60 = 0.1325, so the two cases cannot be confused.
  Config::_Speed = 6;
  engine.Step();
  // The speed of a slide is fixed when it starts (at 7.95).
  float before = pipe->GetTransform().GetPosition().x;
  engine.Step();
  EXPECT_NEAR(before - pipe->GetTransform().GetPosition().x, 7.95f / 60, 1e-3f);
  // The stop event alone must leave the pipes moving; it is the death from GameOver further down
  // that holds them.
  GameController::OnStop.Raise();
  before = pipe->GetTransform().GetPosition().x;
  engine.Step();
  EXPECT_LT(pipe->GetTransform().GetPosition().x, before);
  controller->GameOver(Enums::DeathType::Fall, 2);
  before = pipe->GetTransform().GetPosition().x;
  engine.StepFrames(3);
  EXPECT_FLOAT_EQ(pipe->GetTransform().GetPosition().x, before);
}

}  // namespace
}  // namespace tuvari::test
