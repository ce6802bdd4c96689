/*
 * Checks the moving scenery around a round: ground tiles, background bars, wind streaks with the
 * helmet badge, a drifting cloud and the death cycle display. GroundTest loads a scene in which a
 * BackgroundSpawner draws tiles from an ObjectPooling pool, and the tiles hand themselves back
 * once they have left the view. SceneryTest loads a camera and a controller, then lets a test add
 * its own objects through a callback. Positions follow from a left view edge 9 units from the
 * camera's x, so engine time must be stepped between an action and its check wherever movement or
 * a delay is involved.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/mathf.h"
#include "gameplay/background_spawner.h"
#include "gameplay/bar_spawner.h"
#include "gameplay/death_cycles.h"
#include "gameplay/ground_tile.h"
#include "gameplay/simple_move.h"
#include "gameplay/wind_spawner.h"
#include "tests/gameplay/round_fixture.h"

namespace tuvari::test {
namespace {

// A 12-unit ground tile whose root sits at its centre, its anchor at its right end.
void BuildTile(GameObject& root) {
  // The tile takes its engine from the root it is given, so the same function can serve as a pool
  // template for any number of copies.
  Engine& engine = root.GetEngine();
  engine.CreateObject("Anchor", &root)->GetTransform().SetLocalPosition({6, 0, 0});
  root.AddComponent<SpriteRenderer>()->SetSpriteByName("ground");
  auto* floor = root.AddComponent<Floor>();
  // The offset moves the recycling point: together with the width of 12 the tile is measured at x
  // + 12 - 6, that is 6 units right of its centre.
  floor->_Offset = -6;
}

// Fixture with a pooled ground strip. Build must run first in each test, since it fills the three
// pointers below.
class GroundTest : public RoundTest {
 protected:
  void Build() {
    Load("Trophy", [this] {
      MakeCamera();
      controller = MakeController(Enums::GameTypes::RealOG);
      auto* pool = engine.CreateObject("Pool")->AddComponent<ObjectPooling>();
      pool->_PrefabsToPool.push_back(ObjectTemplate{"Ground", BuildTile});
      // Six tiles are pooled but four are laid out at the start, which leaves spares for the
      // successor that a recycled tile asks for.
      pool->_AmountToCreate.push_back(6);
      groundParent = engine.CreateObject("GroundParent");
      spawner = engine.CreateObject("GroundSpawner")->AddComponent<BackgroundSpawner>();
      spawner->_GroundParent = groundParent;
      spawner->_Ground = "Ground";
      spawner->_GroundY = -11.41f;
      spawner->_StartingX = -3;
      // Added to the previous tile's anchor, which is 6 right of its centre, this gives a spacing
      // of 6 + 6 = 12, exactly one tile width, so the strip has no gaps.
      spawner->_Offset = 6;
    });
    // The tiles are in place only after this step, and the loop below needs the filled pool.
    engine.Step();
    // Tiles ask this spawner for their successors.
    for (GameObject* tile : ObjectPooling::instance->GetAllObjects("Ground"))
      tile->GetComponent<Floor>()->_Spawner = spawner;
  }
  // Lists the tiles now in use, in child order. A recycled tile is inactive and back under the
  // pool's parent, so it does not appear here.
  std::vector<GameObject*> Tiles() {
    std::vector<GameObject*> out;
    for (const auto& child : groundParent->Children())
      if (child->IsAlive() && child->ActiveSelf()) out.push_back(child.get());
    return out;
  }

  GameController* controller = nullptr;
  GameObject* groundParent = nullptr;
  BackgroundSpawner* spawner = nullptr;
};

TEST_F(GroundTest, TheStartTilesChainFromTheStartingPointAfterEachAnchor) {
  Build();
  const std::vector<GameObject*> tiles = Tiles();
  ASSERT_EQ(tiles.size(), 4u);
  for (size_t i = 0; i < tiles.size(); ++i) {
    // Expected centres are -3, 9, 21 and 33.
    EXPECT_NEAR(tiles[i]->GetTransform().GetLocalPosition().x, -3 + 12.0f * static_cast<float>(i), 1e-4f);
    EXPECT_NEAR(tiles[i]->GetTransform().GetLocalPosition().y, -11.41f, 1e-4f);
  }
  // The spawner remembers the last tile it placed, because the next one is chained to that tile's
  // anchor.
  EXPECT_EQ(spawner->previousPipe.Get(), tiles.back());
}

TEST_F(GroundTest, TilesStandStillOutsideARoundAndScrollAtTheBaseSpeedDuringIt) {
  Build();
  GameObject* first = Tiles()[0];
  engine.StepSeconds(1);
  // A full second without a round must leave the tile at its starting point.
  EXPECT_NEAR(first->GetTransform().GetPosition().x, -3, 1e-4f);
  Config::_Speed = 9;  // a ramp speeds the ground at once
  controller->PlayGame();
  engine.StepSeconds(0.5);
  // Half a second at speed 9 covers 4.5 units, from -3 to -7.5. The tolerance allows for whole
  // frames.
  EXPECT_NEAR(first->GetTransform().GetPosition().x, -7.5f, 0.1f);
  // The adjuster multiplies the base speed: 9 * 2 * 0.25 s is another 4.5 units, which leads to
  // -12.
  first->GetComponent<Floor>()->speedAdjuster = 2;
  engine.StepSeconds(0.25);
  EXPECT_NEAR(first->GetTransform().GetPosition().x, -12, 0.2f);
  controller->StopGamePlaying();
  // Read after the stop, so the check does not depend on how far the tile got before it.
  const float stopped = first->GetTransform().GetPosition().x;
  engine.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(first->GetTransform().GetPosition().x, stopped);
}

TEST_F(GroundTest, ATileRecyclesOnlyOnceTheLeftEdgeIsStrictlyPastItsEnd) {
  Build();
  GameObject* first = Tiles()[0];
  Floor* floor = first->GetComponent<Floor>();
  floor->_Distance = 0;  // stands still: only the edge decides
  // Left edge -9: the tile's end plus offset is x + 12 - 6.
  first->GetTransform().SetPosition({-15, -11.41f, 0});
  engine.Step();
  // At -15 the measured point is -15 + 12 - 6 = -9, equal to the edge, and equality does not
  // recycle. At -15.01 it is -9.01 and the tile goes.
  EXPECT_TRUE(first->ActiveSelf());
  first->GetTransform().SetPosition({-15.01f, -11.41f, 0});
  engine.Step();
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(first->GetTransform().GetParent(), ObjectPooling::instance->PoolParent());
  const std::vector<GameObject*> tiles = Tiles();
  ASSERT_EQ(tiles.size(), 4u);  // the next tile followed the last one
  // The successor must join the strip at the same spacing as the start tiles, so the distance
  // between the last two is compared and not an absolute position.
  EXPECT_NEAR(tiles.back()->GetTransform().GetPosition().x - tiles[tiles.size() - 2]->GetTransform().GetPosition().x,
              12, 1e-3f);
}

TEST_F(GroundTest, AStillTileWithNoDepthRereadsTheEdgeDuringARound) {
  Build();
  GameObject* first = Tiles()[0];
  Floor* floor = first->GetComponent<Floor>();
  // A zero factor cancels the scrolling even while a round runs, yet the tile must still keep its
  // screenLeft up to date.
  floor->_Distance = 0;
  controller->PlayGame();
  engine.StepSeconds(0.5);
  EXPECT_NEAR(first->GetTransform().GetPosition().x, -3, 1e-4f);
  EXPECT_FLOAT_EQ(floor->screenLeft, -9);
}

TEST_F(GroundTest, TheRestartHandlerReturnsTilesToThePool) {
  Build();
  GameController::OnRestart.Raise();  // nothing in the game raises it
  EXPECT_TRUE(Tiles().empty());
  EXPECT_EQ(ObjectPooling::instance->CountActive("Ground"), 0);
}

TEST_F(GroundTest, ACustomSpeedTileRereadsTheEdgeEverySecondOfGameTime) {
  Build();
  GameObject* tile = engine.CreateObject("Moved");
  // The anchor is created before the floor component, which is already set up when AddComponent
  // returns: width and edge are checked without a step.
  engine.CreateObject("Anchor", tile);
  tile->AddComponent<SpriteRenderer>()->SetSpriteByName("ground");
  auto* custom = tile->AddComponent<FloorCustomSpeed>();
  EXPECT_FLOAT_EQ(custom->width, 12);
  EXPECT_FLOAT_EQ(custom->screenLeft, -9);
  GameObject* camera = engine.Find("Main Camera");
  // The edge follows the camera: 5 - 9 = -4. Until the next reading the tile keeps the old -9.
  camera->GetTransform().SetPosition({5, 3, -10});
  engine.StepSeconds(0.9);
  EXPECT_FLOAT_EQ(custom->screenLeft, -9);
  // Brings the total to 1.1 s, just past the one-second interval that 0.9 s had not reached.
  engine.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(custom->screenLeft, -4);
}

// Fixture for scenery that needs no ground.
class SceneryTest : public RoundTest {
 protected:
  void Build(const std::function<void()>& more = {}) {
    Load("Trophy", [this, more] {
      MakeCamera();
      controller = MakeController(Enums::GameTypes::RealOG);
      // Runs after the controller exists, so a test's callback may use it, for example to make a
      // bird. An empty callback is skipped, since calling it would throw.
      if (more) more();
    });
  }
  GameController* controller = nullptr;
};

TEST_F(SceneryTest, BarsScrollWithoutARoundAndWrapEightUnitsAfterTheLastOne) {
  BarSpawner* bars = nullptr;
  std::vector<GameObject*> row;
  Build([&] {
    GameObject* holder = engine.CreateObject("Bars");
    bars = holder->AddComponent<BarSpawner>();
    for (int i = 0; i < 4; ++i) {
      GameObject* bar = engine.CreateObject("Bar", holder);
      bar->AddComponent<SpriteRenderer>()->SetSpriteByName("background_bar");
      // The bars start at -6, 2, 10 and 18, in the same order as in the spawner's list.
      bar->GetTransform().SetLocalPosition({-6.0f + 8.0f * static_cast<float>(i), 2, 0});
      bars->_Bars.emplace_back(bar);
      row.push_back(bar);
    }
  });
  engine.Step();
  EXPECT_FLOAT_EQ(bars->barWidth, 4);
  // The first bar leaves once its centre is 2 past the left edge (-9): from -6 that is 5 units.
  engine.StepSeconds(0.8);
  // At 0.8 s the bar must still be first in the queue and at 0.9 s last, which pins the scroll
  // speed between 5 / 0.9 = 5.6 and 5 / 0.8 = 6.25 units per second.
  EXPECT_EQ(bars->spawnedBars.front().Get(), row[0]);
  engine.StepSeconds(0.1);
  EXPECT_EQ(bars->spawnedBars.back().Get(), row[0]);
  // Wrapping places the bar relative to the last one, so the distance stays exact however far the
  // row has scrolled. Its height is kept.
  EXPECT_NEAR(row[0]->GetTransform().GetLocalPosition().x - row[3]->GetTransform().GetLocalPosition().x, 8, 1e-4f);
  EXPECT_FLOAT_EQ(row[0]->GetTransform().GetLocalPosition().y, 2);
}

TEST_F(SceneryTest, WindStreaksComeInBurstsBeyondTheRightEdgeAndGoPastTheLeft) {
  WindSpawner* wind = nullptr;
  Build([&] {
    wind = engine.CreateObject("Wind")->AddComponent<WindSpawner>();
    wind->spritePrefab = ObjectTemplate{
        "Streak", [](GameObject& root) { root.AddComponent<SpriteRenderer>()->SetSpriteByName("wind_streak"); }};
  });
  engine.Step();
  EXPECT_FLOAT_EQ(wind->spriteHalfWidth, 1.5f);
  // A streak starts fully out of sight: view edge 9, a margin of 1 and half its width give 11.5.
  // On the left, half the width beyond -9 gives -10.5, the point where it is removed.
  EXPECT_FLOAT_EQ(wind->screenRightEdge, 9 + 1 + 1.5f);
  EXPECT_FLOAT_EQ(wind->screenLeftEdge, -9 - 1.5f);
  auto streaks = [&] { return engine.FindObjectsOfType<SpriteMover>().size(); };
  const size_t first = streaks();
  // The size and speed of a burst are random, so the test checks ranges and not exact values.
  EXPECT_GE(first, 1u);
  EXPECT_LE(first, 2u);
  for (SpriteMover* mover : engine.FindObjectsOfType<SpriteMover>()) {
    EXPECT_GE(mover->moveSpeed, 35);
    EXPECT_LE(mover->moveSpeed, 65);
    EXPECT_FLOAT_EQ(mover->GetTransform().GetLocalScale().x, wind->ScaleForSpeed(mover->moveSpeed));
    EXPECT_FLOAT_EQ(mover->destroyPosition, -10.5f);
    const Vector3 p = mover->GetTransform().GetPosition();
    EXPECT_GE(p.y, -2);
    EXPECT_LE(p.y, 14);
  }
  engine.StepSeconds(1.5);  // at 35 units per second at worst, 26 units are covered
  EXPECT_EQ(streaks(), 0u);
  // The next burst must have come by about 2.1 s after the first.
  engine.StepSeconds(0.6);
  EXPECT_GE(streaks(), 1u);
}

TEST_F(SceneryTest, FasterStreaksAreBigger) {
  WindSpawner* wind = nullptr;
  Build([&] { wind = engine.CreateObject("Wind")->AddComponent<WindSpawner>(); });
  // The scale grows linearly with speed: 35 gives 0.7, 65 gives 1.0, and 50, halfway, gives 0.85.
  EXPECT_FLOAT_EQ(wind->ScaleForSpeed(35), 0.7f);
  EXPECT_FLOAT_EQ(wind->ScaleForSpeed(50), 0.85f);
  EXPECT_FLOAT_EQ(wind->ScaleForSpeed(65), 1.0f);
  // With no spread the speed range is a single point and there is no fraction to compute, so the
  // smallest scale is the answer.
  wind->speedOffset = 0;
  EXPECT_FLOAT_EQ(wind->ScaleForSpeed(50), 0.7f);
}

// The badge shows from the helmet event until the bird's helmet is used up.
TEST_F(SceneryTest, TheHelmetEventShowsTheHelmetAndPutsItOnTheBirdUntilTheHelmetIsUsedUp) {
  Event<> equipHelmet;
  // Set before the scene is built, because the spawner is already subscribed when Build returns:
  // the event is raised without a step.
  RoundHooks::equipHelmetEvent = [&] { return &equipHelmet; };
  WindSpawner* wind = nullptr;
  Original::Player* bird = nullptr;
  GameObject* badge = nullptr;
  Build([&] {
    bird = MakeBird(controller);
    badge = engine.CreateObject("HelmetBadge");
    badge->SetActive(false);
    wind = engine.CreateObject("Wind")->AddComponent<WindSpawner>();
    wind->helmet = badge;
    wind->gameBird = bird;
  });
  equipHelmet.Raise();
  EXPECT_TRUE(badge->ActiveSelf());
  EXPECT_TRUE(bird->helmet->ActiveSelf());
  GameConstants::helmetOn = 1;
  bird->ConsumeHelmet();
  engine.StepSeconds(0.5);
  EXPECT_TRUE(badge->ActiveSelf()) << "still worn while it blinks out";
  // The helmet is still on 0.5 s after its use and gone at 0.7 s. Counter, bird and badge must
  // then agree.
  engine.StepSeconds(0.2);
  EXPECT_EQ(GameConstants::helmetOn, 0);
  EXPECT_FALSE(bird->helmet->ActiveSelf());
  EXPECT_FALSE(badge->ActiveSelf());
  // Disabling the spawner must remove its handlers from both events, or a later raise would call
  // into a disabled component.
  wind->SetEnabled(false);
  EXPECT_TRUE(equipHelmet.IsEmpty());
  EXPECT_TRUE(bird->OnHelmetLost.IsEmpty());
}

TEST_F(SceneryTest, ASimpleMoverDriftsWithTheRoundAndGoesOnceOutOfSight) {
  GameObject* mover = nullptr;
  Build([&] {
    mover = engine.CreateObject("Drifter");
    mover->GetTransform().SetPosition({8, 0, 0});
    mover->AddComponent<SpriteRenderer>()->SetSpriteByName("cloud");
    mover->AddComponent<SimpleMove>();
  });
  engine.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(mover->GetTransform().GetPosition().x, 8);
  // The handle turns false when the object is destroyed, whereas the raw pointer must not be used
  // after that.
  Handle<GameObject> watched(mover);
  controller->PlayGame();
  engine.StepSeconds(0.5);
  // The cloud moves at 7.95 units per second, so half a second takes it from 8 to about 4.03.
  EXPECT_NEAR(mover->GetTransform().GetPosition().x, 8 - 7.95f * 0.5f, 0.15f);
  // Three seconds of the round cover 23.85 units, to about -15.9. The limit of -12 is the edge at
  // -9 less half the cloud's width.
  engine.StepSeconds(2.5);  // past -12, where its 6-unit cloud leaves the view
  EXPECT_FALSE(watched);
}

// One row of the table: the stored counter, the index of the child that must show, and the counter
// stored afterwards.
struct CycleCase {
  int counter;
  int shown;  // -1: none
  int next;
};

class DeathCycleTable : public SceneryTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(DeathCycleTable, ShowsTheCountersChildAndAdvancesTheCounter) {
  // Must be set before Build, since the component reads and advances the counter while the scene
  // loads.
  Profile()._DeathCycles = GetParam().counter;
  std::vector<GameObject*> children;
  Build([&] {
    GameObject* holder = engine.CreateObject("DeathCycles");
    for (int i = 0; i < 5; ++i) {
      GameObject* child = engine.CreateObject("Child", holder);
      child->SetActive(false);
      children.push_back(child);
    }
    auto* cycles = holder->AddComponent<DeathCycles>();
    for (GameObject* child : children) cycles->children.emplace_back(child);
  });
  // No index equals -1, so that value demands that all five children stay hidden.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(children[static_cast<size_t>(i)]->ActiveSelf(), i == GetParam().shown) << i;
  EXPECT_EQ(Profile()._DeathCycles, GetParam().next);
}

// Of these rows only counter 0 advances to 1, and the others return to 0. Counters 5 and -2 lie
// outside the five children: nothing shows, but the counter is still brought back into range.
INSTANTIATE_TEST_SUITE_P(Counters, DeathCycleTable,
                         ::testing::Values(CycleCase{0, 0, 1}, CycleCase{1, 1, 0}, CycleCase{4, 4, 0},
                                           CycleCase{5, -1, 0}, CycleCase{-2, -1, 0}));

}  // namespace
}  // namespace tuvari::test
