#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "player/game_constants.h"
#include "tests/gameplay/rivals_fixture.h"

namespace tuvari::test {
namespace {

// The race built and its bus flying; the round's hand-off is caught by the hook.
class RivalsFlightTest : public RivalsTest {
 protected:
  void SetUp() override {
    RoundHooks::showRewardWindow = [this](bool isWin) { handOffs.push_back(isWin); };
    BuildRace();
  }
  BusMovement& Bus() { return *race->GetBus(); }
  float PlayerX() { return player->GetTransform().GetPosition().x; }
  // Steps until the seated bird has passed x, then taps it off the bus.
  void LeaveWhenPast(float x) {
    for (int i = 0; i < 300 && PlayerX() <= x; ++i) engine.Step();
    Tap();
    engine.Step();
  }
  // The bird off the bus, hovering: placed at a point with its fall stopped.
  void FlyAt(Vector2 at) {
    player->GetTransform().SetPosition({at.x, at.y, 0});
    player->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
  }
  std::vector<bool> handOffs;
};

TEST_F(RivalsFlightTest, TheBusFliesInForAQuarterPastOneSecondThenDivesFasterAndFaster) {
  StartRace();
  BusMovement& bus = Bus();
  Time::SetTimeScale(0.5f);  // the entry's end is on real time, the motion on game time
  engine.StepSeconds(1.2);
  EXPECT_NEAR(bus.GetTransform().GetPosition().x, -9 + 5 * 0.6f, 0.1f);
  EXPECT_FLOAT_EQ(bus.GetTransform().GetPosition().y, 12.8f);
  engine.StepSeconds(0.1);
  EXPECT_TRUE(bus.go);
  EXPECT_FALSE(bus.firstgo);
  // The doors open once at 25 frames per second.
  SpriteAnimation& frames = *bus._SprAnimation;
  EXPECT_TRUE(frames.IsPlaying());
  EXPECT_FALSE(frames.Loop);
  EXPECT_FLOAT_EQ(frames.GetFps(), 25);
  EXPECT_EQ(frames.GetFrames().size(), bus._OpenSprs.size());
  Time::SetTimeScale(1);
  engine.StepSeconds(3);
  // Capped at 12 and 8, overshooting by at most one frame's increase.
  EXPECT_GE(bus.verticalSpeed, 12);
  EXPECT_LT(bus.verticalSpeed, 12 + 6.0f / 60 + 1e-4f);
  EXPECT_GE(bus.horizontalSpeed, 8);
  const Vector3 before = bus.GetTransform().GetPosition();
  engine.Step();
  const Vector3 step = bus.GetTransform().GetPosition() - before;
  EXPECT_NEAR(step.x, bus.horizontalSpeed / 60, 1e-3f);
  EXPECT_NEAR(step.y, -bus.verticalSpeed / 60, 1e-3f);
}

TEST_F(RivalsFlightTest, ATapLetsTheBirdOffOnlyOnceTheBusHasBroughtItPastMinusFive) {
  StartRace();
  engine.StepSeconds(0.8);
  ASSERT_LT(PlayerX(), -5);
  Tap();
  engine.Step();
  EXPECT_TRUE(player->firstTap);
  EXPECT_EQ(player->GetGameObject().GetParent(), race->_Spawner.Get());
  const int flaps = Played("flap");
  LeaveWhenPast(-5);
  EXPECT_FALSE(player->firstTap);
  EXPECT_EQ(player->GetGameObject().GetParent(), &race->GetGameObject());
  EXPECT_EQ(player->GetComponent<Rigidbody2D>()->GetBodyType(), RigidbodyType2D::Dynamic);
  EXPECT_EQ(Played("flap"), flaps + 1);
  // In front of the whole field now.
  EXPECT_EQ(player->GetComponent<SortingGroup>()->GetSortingOrder(), 2005);
  Transform& skin = *player->GetTransform().GetChild(0);
  EXPECT_EQ(skin.GetChild(0)->GetGameObject().GetComponent<SpriteRenderer>()->GetSortingOrder(), 2004);
  EXPECT_EQ(player->_FlyAnimation->GetGameObject().GetComponent<SpriteRenderer>()->GetSortingOrder(), 2005);
  // The bus dives on, a little faster.
  EXPECT_TRUE(Bus().go);
  EXPECT_FLOAT_EQ(Bus().vertMax, 15);
  // From now on taps flap it as in the classic run.
  engine.StepSeconds(0.3);
  const float x = PlayerX();
  Tap();
  engine.Step();
  EXPECT_EQ(Played("flap"), flaps + 2);
  EXPECT_FLOAT_EQ(PlayerX(), x);  // it keeps the x it left at
}

struct SeatCase {
  const char* name;
  bool whale;
  float x;  // world x when tapped
  bool leaves;
};

const SeatCase kSeats[] = {
    {"WhaleBefore", true, -5.5f, false},
    {"WhalePast", true, -4.5f, true},
    {"BusPast", false, -5.5f, true},
    {"BusBefore", false, -6.5f, false},
};

class LeaveThreshold : public RivalsFlightTest, public ::testing::WithParamInterface<SeatCase> {};

TEST_P(LeaveThreshold, DependsOnTheBusVariant) {
  const SeatCase& c = GetParam();
  race->SetupAI();
  player->whale = c.whale;
  race->_Spawner->SetActive(true);  // parked: the bus does not move
  player->GetTransform().SetPosition({c.x, 10, 0});
  Tap();
  engine.Step();
  EXPECT_EQ(player->firstTap, !c.leaves);
}

INSTANTIATE_TEST_SUITE_P(Seats, LeaveThreshold, ::testing::ValuesIn(kSeats),
                         [](const ::testing::TestParamInfo<SeatCase>& info) { return info.param.name; });

TEST_F(RivalsFlightTest, ACrashIntoAPipeThrowsThePlayerOffAndHandsTheBusToPhysics) {
  StartRace();
  MakeTrigger(Tags::Pipe, {-3, 12.8f}, {1, 4});
  BusMovement& bus = Bus();
  for (int i = 0; i < 120 && !bus.crashed; ++i) engine.Step();
  ASSERT_TRUE(bus.crashed);
  EXPECT_FALSE(player->firstTap);  // wherever it was
  EXPECT_FALSE(bus.colliders[0]->IsEnabled());
  EXPECT_TRUE(bus.colliders[1]->IsEnabled());
  EXPECT_EQ(bus.GetComponent<Rigidbody2D>()->GetBodyType(), RigidbodyType2D::Dynamic);
  EXPECT_EQ(bus._SprAnimation->GetFrames().size(), bus._CrashSprs.size());
  // The diving steps end; physics moves it now.
  bus.GetComponent<Rigidbody2D>()->SetGravityScale(0);
  bus.GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
  engine.StepSeconds(1.3);
  const Vector3 at = bus.GetTransform().GetPosition();
  engine.StepFrames(10);
  EXPECT_EQ(bus.GetTransform().GetPosition(), at);
  // Only the first contact crashes it.
  bus.TriggerFunction();
  EXPECT_TRUE(bus.colliders[1]->IsEnabled());
}

TEST_F(RivalsFlightTest, TheGroundCrashesTheBusToo) {
  StartRace();
  MakeObstacle({0, 5}, {60, 2});
  engine.StepSeconds(2.5);
  EXPECT_TRUE(Bus().crashed);
}

TEST_F(RivalsFlightTest, APipeEndsThePlayersRaceWithItsMarkerAndTheFieldFliesOn) {
  std::vector<Enums::DeathType> raised;
  StartRace();
  GameController::OnDeath.Add([&](Enums::DeathType type) { raised.push_back(type); });
  LeaveWhenPast(-5);
  engine.StepSeconds(0.5);
  FlyAt({0, 0});
  MakeTrigger(Tags::Pipe, {0, 0}, {2, 2});
  engine.StepFrames(2);
  ASSERT_EQ(raised, std::vector<Enums::DeathType>{Enums::DeathType::Fall});
  EXPECT_FALSE(controller->IsGamePlaying());
  EXPECT_TRUE(player->IsDead());
  EXPECT_FALSE(player->GetGameObject().ActiveSelf());
  EXPECT_TRUE(player->firstTap);
  GameObject& rekt = *player->_Rekt;
  EXPECT_TRUE(rekt.ActiveSelf());
  EXPECT_NEAR(rekt.GetTransform().GetPosition().x, 0, 0.5f);
  for (AI* bird : Present()) EXPECT_NE(bird->GetComponent<AIContinue>(), nullptr);
  // The ghost comes once per race.
  player->GetTransform().SetPosition({5, 5, 0});
  player->CreateGhost();
  EXPECT_NEAR(rekt.GetTransform().GetPosition().x, 0, 0.5f);
  // 2 s later, on real time, the race goes home: no hand-off, nothing counted toward the quest.
  engine.Scenes().AddToBuild("Home", [](Engine&) {});
  Time::SetTimeScale(0);
  engine.StepSeconds(1.9);
  EXPECT_EQ(engine.Scenes().GetActiveScene().GetName(), "Rivals");
  engine.StepSeconds(0.2);
  EXPECT_EQ(engine.Scenes().GetActiveScene().GetName(), "Home");
  EXPECT_TRUE(handOffs.empty());
  EXPECT_EQ(GameConstants::QuestMode::deathCount, 0);
}

TEST_F(RivalsFlightTest, TheGroundEndsTheRaceAsABasicDeathAndFreezesTheBird) {
  std::vector<Enums::DeathType> raised;
  StartRace();
  GameController::OnDeath.Add([&](Enums::DeathType type) { raised.push_back(type); });
  LeaveWhenPast(-5);
  MakeObstacle({PlayerX(), -11}, {4, 2});
  for (int i = 0; i < 240 && raised.empty(); ++i) engine.Step();
  ASSERT_EQ(raised, std::vector<Enums::DeathType>{Enums::DeathType::Basic});
  EXPECT_EQ(player->GetComponent<Rigidbody2D>()->GetBodyType(), RigidbodyType2D::Static);
  EXPECT_FALSE(player->GetGameObject().ActiveSelf());
  EXPECT_TRUE(player->_Rekt->ActiveSelf());
}

TEST_F(RivalsFlightTest, BelowTheScreenTheBirdIsOnlyHidden) {
  StartRace();
  LeaveWhenPast(-5);
  FlyAt({PlayerX(), -20});
  engine.Step();
  EXPECT_FALSE(player->GetGameObject().ActiveSelf());
  EXPECT_TRUE(controller->IsGamePlaying());
  EXPECT_FALSE(player->_Rekt->ActiveSelf());
}

TEST_F(RivalsFlightTest, TheFinishEndsTheRaceWithoutADeathAndTheCourseKeepsMoving) {
  std::vector<std::string> partnerTasks;
  PlayerHooks::sendPartnerEvent = [&](Enums::GameTaskType, const std::string& id) { partnerTasks.push_back(id); };
  int raised = 0;
  StartRace();
  GameController::OnDeath.Add([&](Enums::DeathType) { ++raised; });
  LeaveWhenPast(-5);
  engine.StepSeconds(0.3);
  Rivals::Pipes* pipe = Course().back();
  FlyAt({0, 0});
  MakeTrigger(Tags::Finish, {0, 0}, {2, 2});
  engine.StepFrames(2);
  EXPECT_TRUE(player->finished);
  EXPECT_EQ(partnerTasks, std::vector<std::string>{PlayerParent::kFinishTaskId});
  EXPECT_EQ(Played("finish"), 1);
  EXPECT_FALSE(player->GetComponent<BoxCollider2D>()->IsEnabled());
  EXPECT_TRUE(player->_Confetti->ActiveSelf());
  EXPECT_FALSE(controller->IsGamePlaying());
  EXPECT_EQ(raised, 0);
  for (AI* bird : Present()) EXPECT_EQ(bird->GetComponent<AIContinue>(), nullptr);
  const float x = pipe->GetTransform().GetPosition().x;
  // It flies on by itself, a flap every 0.45 s; taps do nothing.
  const int flaps = Played("flap");
  Tap();
  engine.StepSeconds(1);
  EXPECT_EQ(Played("flap"), flaps + 2);
  EXPECT_LT(pipe->GetTransform().GetPosition().x, x - 7);
  // 2 s after the finish the race asks for "Home", which this build lacks, so the bird flies on.
  engine.StepSeconds(1.05);
  EXPECT_TRUE(Logged("Scene 'Home' couldn't be loaded"));
  EXPECT_TRUE(handOffs.empty());
  EXPECT_EQ(GameConstants::QuestMode::deathCount, 0);
  EXPECT_TRUE(player->GetGameObject().ActiveSelf());
  engine.StepSeconds(1);
  EXPECT_FALSE(player->GetGameObject().ActiveSelf());
  EXPECT_FALSE(player->IsInvoking("Flap"));
}

TEST_F(RivalsFlightTest, EachOpeningScoresAndTheNearestPipeIsFound) {
  engine.CreateObject("Score")->AddComponent<ScoreController>();
  EXPECT_EQ(player->GetNearPipe(), nullptr);  // nothing placed yet
  StartRace();
  LeaveWhenPast(-5);
  // The first pipe has come closest to the bird by now.
  EXPECT_EQ(player->GetNearPipe(), Course().front());
  FlyAt({-5, 3});
  MakeTrigger(Tags::Score, {-5, 3}, {1, 3});
  engine.StepFrames(2);
  EXPECT_EQ(ScoreController::CurrentScore(), 1);
}

TEST_F(RivalsFlightTest, OnPlayWouldReviveTheBirdUnderThePlayGravity) {
  race->SetupAI();
  race->_Spawner->SetActive(true);
  player->_Dead = true;
  player->GetComponent<Rigidbody2D>()->SetGravityScale(1);
  GameController::OnPlay.Raise();
  EXPECT_FALSE(player->IsDead());
  EXPECT_FLOAT_EQ(player->GetComponent<Rigidbody2D>()->GetGravityScale(), 8);
  EXPECT_TRUE(player->firstTap);
}

}  // namespace
}  // namespace tuvari::test
