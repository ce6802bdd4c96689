#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/physics/physics_system.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_event_system.h"
#include "gameplay/ai.h"
#include "gameplay/ai_continue.h"
#include "gameplay/ai_setup.h"
#include "gameplay/bus_movement.h"
#include "gameplay/rivals_controller.h"
#include "gameplay/rivals_pipe_spawner.h"
#include "gameplay/rivals_pipes.h"
#include "gameplay/rivals_player.h"
#include "gameplay/score_controller1.h"
#include "scenes/rivals_layout.h"
#include "tests/scenes/scene_fixture.h"

namespace tuvari::test {
namespace {

using R = RivalsLayout;

// The scene "Rivals" loaded after the round scenes, with the interface's
// event system for the lobby's button.
class RivalsSceneTest : public GameSceneTest {
 protected:
  void SetUp() override {
    UiEventSystem::Install(engine);
    flownBird = "Player";
    RoundHooks::openGameplay = [this](bool showCoin) { gameplayPanels.push_back(showCoin); };
    SetUpScenes();
    Enter("Rivals");
  }
  RivalsController& Race() { return *RivalsController::inst; }
  Rivals::Player& Player() { return *Find("Player").GetComponent<Rivals::Player>(); }
  AISetup* Lobby() { return engine.FindObjectOfType<AISetup>(true); }
  std::vector<AI*> Present() {
    std::vector<AI*> out;
    for (const Handle<AI>& bird : Race().allAI)
      if (AI* present = bird.Get()) out.push_back(present);
    return out;
  }
  // Waits for the full lobby and presses its start button.
  void StartRace() {
    for (int i = 0; i < 600 && !Lobby()->Button->interactable; ++i) engine.Step();
    ASSERT_TRUE(Lobby()->Button->interactable);
    ASSERT_TRUE(UiEventSystem::Current()->ClickNamed("StartButton"));
    engine.Step();
  }
  // Rides until the bird is past x -5, then taps it off.
  void LeaveTheBus() {
    for (int i = 0; i < 240 && Player().GetTransform().GetPosition().x <= -5; ++i) engine.Step();
    Tap();
    engine.Step();
    ASSERT_FALSE(Player().firstTap);
  }
  std::map<const AI*, float> ReleasedX() {
    std::map<const AI*, float> x;
    for (AI* bird : Present()) x[bird] = bird->GetTransform().GetPosition().x;
    return x;
  }

  std::vector<bool> gameplayPanels;
};

TEST_F(RivalsSceneTest, TheSceneWaitsInItsLobbyWithTheRaceBuiltOnAParkedBus) {
  EXPECT_EQ(Controller()._GameType, Enums::GameTypes::Rivals);
  EXPECT_FALSE(Controller().IsGamePlaying());
  EXPECT_TRUE(static_cast<bool>(RoundHooks::rivalsKillAi));
  GameObject& bus = *Race()._Spawner;
  EXPECT_FALSE(bus.ActiveSelf());
  EXPECT_EQ(bus.GetParent(), &Find("RivalsController"));
  EXPECT_FLOAT_EQ(bus.GetTransform().GetLossyScale().x, R::kBusScale);
  EXPECT_EQ(Find("Player").GetParent(), &bus);
  EXPECT_EQ(Find("Player").GetTag(), Tags::Player);
  EXPECT_NE(Player()._FlyAnimation.Get(), nullptr);
  EXPECT_EQ(Race().allAI.size(), 80u);
  for (AI* bird : Present()) {
    EXPECT_EQ(bird->GetGameObject().GetParent(), &bus);
    const float force = bird->_AIJumpForce;
    EXPECT_TRUE(force == 1.1f || (force >= 0.95f && force <= 0.96f)) << force;
  }
  // The course is placed only when the race starts; its pool is ready.
  EXPECT_EQ(Find("PipeParent").GetTransform().GetChildCount(), 0);
  EXPECT_TRUE(Find("PipeSpawner").GetComponent<Rivals::PipeSpawner>()->loaded);
  EXPECT_EQ(Find("GroundParent").GetTransform().GetChildCount(), 4);
  for (const char* later : {"Bars", "Wind"}) EXPECT_FALSE(Find(later).ActiveSelf()) << later;
  EXPECT_EQ(Race().spawners.size(), 2u);
  EXPECT_FALSE(Find("Canvas/AIPanel").ActiveSelf());
  EXPECT_FALSE(Find("Rekt").ActiveSelf());
  EXPECT_FALSE(Lobby()->Button->interactable);
  EXPECT_EQ(Find("LobbyCanvas/Lobby/Counter").GetTransform().GetChildCount(), 1);  // "0"
  EXPECT_FALSE(UiEventSystem::Current()->ClickNamed("StartButton") && Controller().IsGamePlaying());
  // The field ignores itself, the player and the bus; the player ignores the bus; all meet the rest.
  const PhysicsSystem& physics = PhysicsSystem::Of(engine);
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(R::kRivalBirdLayer, R::kRivalBirdLayer));
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(R::kRivalBirdLayer, R::kPlayerLayer));
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(R::kRivalBirdLayer, R::kBusLayer));
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(R::kPlayerLayer, R::kBusLayer));
  EXPECT_FALSE(physics.GetIgnoreLayerCollision(R::kRivalBirdLayer, 0));
  EXPECT_FALSE(physics.GetIgnoreLayerCollision(R::kPlayerLayer, 0));
  EXPECT_FALSE(physics.GetIgnoreLayerCollision(R::kBusLayer, 0));
}

TEST_F(RivalsSceneTest, TheStartButtonStartsTheRaceOnItsBusWithoutOnPlay) {
  int plays = 0;
  GameController::OnPlay.Add([&] { ++plays; });
  StartRace();
  EXPECT_TRUE(Controller().IsGamePlaying());
  EXPECT_EQ(plays, 0);
  EXPECT_EQ(Lobby(), nullptr);
  EXPECT_EQ(engine.FindIncludingInactive("LobbyCanvas/Lobby"), nullptr);
  EXPECT_EQ(gameplayPanels, std::vector<bool>{true});
  EXPECT_TRUE(Race()._Spawner->ActiveSelf());
  for (const char* started : {"Bars", "Wind"}) EXPECT_TRUE(Find(started).ActiveSelf()) << started;
  EXPECT_EQ(Find("PipeParent").GetTransform().GetChildCount(), 9);
  EXPECT_EQ(Find("PipeParent").GetTransform().GetChild(0)->GetGameObject().GetName(), "FirstPipe");
  engine.StepSeconds(2.3);
  for (AI* bird : Present())
    EXPECT_EQ(bird->GetComponent<Rigidbody2D>()->GetBodyType(), RigidbodyType2D::Dynamic);
  EXPECT_EQ(Race().aiSorting, 720);
  EXPECT_EQ(plays, 0);
}

// The scripted race: off the bus once it is in, then the scripted player
// through the ten pipes of the first quest level to the finish line.
TEST_F(RivalsSceneTest, AScriptedRaceFliesTheCourseToTheFinishPastTheField) {
  Random::InitState(20240611);
  std::vector<std::string> partnerTasks;
  PlayerHooks::sendPartnerEvent = [&](Enums::GameTaskType, const std::string& id) { partnerTasks.push_back(id); };
  StartRace();
  engine.StepSeconds(0.5);
  Handle<AI> firstBird(Present().front());
  LeaveTheBus();
  FlyUntil([] { return false; }, 1);  // every bird has left the bus meanwhile
  const std::map<const AI*, float> releasedX = ReleasedX();
  ASSERT_TRUE(FlyUntil([&] { return Player().finished || !Controller().IsGamePlaying(); }, 20));
  ASSERT_TRUE(Player().finished) << "the scripted player fell at score " << Score();
  EXPECT_EQ(Score(), 9);
  EXPECT_EQ(partnerTasks, std::vector<std::string>{PlayerParent::kFinishTaskId});
  EXPECT_FALSE(Controller().IsGamePlaying());

  // The field flew the course on its own: openings passed, pipes hit, a knock-out
  // on the first bird once the score passed 5, and no bird ever pushed another aside.
  const std::vector<AI*> present = Present();
  EXPECT_LT(present.size(), 80u);
  int mostOpenings = 0;
  for (AI* bird : present) {
    mostOpenings = std::max(mostOpenings, bird->curPipeIndex);
    EXPECT_FLOAT_EQ(bird->GetTransform().GetPosition().x, releasedX.at(bird));
    EXPECT_EQ(bird->GetComponent<AIContinue>(), nullptr);
  }
  EXPECT_GE(mostOpenings, 5);
  // The knock-outs all fell on the first bird (it flies left of the pipes' reach, so none takes it).
  ASSERT_TRUE(firstBird);
  EXPECT_TRUE(firstBird->noMoreJumping);
  for (AI* bird : present) EXPECT_EQ(bird->noMoreJumping, bird == firstBird.Get());

  // The course scrolls on after the finish; the bird flies on and hides 3 s later.
  PipePair* pipe = Find("FinishPipe").GetComponent<PipePair>();
  const float x = pipe->GetTransform().GetPosition().x;
  engine.StepSeconds(1);
  EXPECT_LT(pipe->GetTransform().GetPosition().x, x - 7);
  EXPECT_TRUE(Find("Player").ActiveSelf());
  // 2 s after the finish the race goes home, counting nothing toward the quest.
  engine.StepSeconds(1.05);
  EXPECT_EQ(Active(), "Home");
  EXPECT_EQ(GameConstants::QuestMode::deathCount, 0);
  EXPECT_EQ(GameConstants::QuestMode::currentLevel, GameConstants::QuestMode::WorldLevels::level1);
}

TEST_F(RivalsSceneTest, ABirdThatJumpsOffAndNeverFlapsEndsItsRaceAndTheFieldFliesOnThroughTheFrozenCourse) {
  Random::InitState(77);
  StartRace();
  LeaveTheBus();
  ASSERT_TRUE(FallUntilDead(6));
  EXPECT_TRUE(Player().IsDead());
  EXPECT_FALSE(Find("Player").ActiveSelf());
  EXPECT_TRUE(Find("Rekt").ActiveSelf());
  EXPECT_NEAR(Find("Rekt").GetTransform().GetPosition().x, -5, 0.1f);
  EXPECT_EQ(Score(), 0);
  PipePair* pipe = Find("PipeParent").GetComponentInChildren<PipePair>();
  ASSERT_NE(pipe, nullptr);
  const float pipeX = pipe->GetTransform().GetPosition().x;
  AI* bird = Present().back();
  ASSERT_NE(bird->GetComponent<AIContinue>(), nullptr);
  const float birdX = bird->GetTransform().GetPosition().x;
  engine.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(pipe->GetTransform().GetPosition().x, pipeX);
  EXPECT_NEAR(bird->GetTransform().GetPosition().x - birdX, Config::_Speed * 0.5f, 0.2f);
  engine.StepSeconds(1.6);
  EXPECT_EQ(Active(), "Home");
  EXPECT_EQ(GameConstants::QuestMode::deathCount, 0);
}

TEST_F(RivalsSceneTest, APlayerWhoNeverTapsIsThrownOffWhenTheBusCrashes) {
  StartRace();
  BusMovement& bus = *Race().GetBus();
  for (int i = 0; i < 360 && !bus.crashed; ++i) engine.Step();
  ASSERT_TRUE(bus.crashed);
  EXPECT_EQ(Score(), 0) << "the openings the bus carried the bird through";
  EXPECT_FALSE(Player().firstTap);
  EXPECT_EQ(bus.GetComponent<Rigidbody2D>()->GetBodyType(), RigidbodyType2D::Dynamic);
  EXPECT_TRUE(FallUntilDead(6));
}

}  // namespace
}  // namespace tuvari::test
