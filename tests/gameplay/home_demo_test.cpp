/*
 * Checks the demo that plays behind the home screen, from the row of pipe pairs to the bird that
 * flies through it. The menu spawner places pooled pairs under a parent and queues their centres
 * with the bird; the bird takes its next target from that queue and flaps while it is below it.
 * Tag-marked trigger zones advance the target, hold flaps back or force one. Most tests place the
 * bird by hand and zero its flap timer, so a single frame shows the decision. The last two cover a
 * separate bird that flaps on a timer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/mathf.h"
#include "foundation/simple_sprite_manager.h"
#include "gameplay/menu_ai.h"
#include "gameplay/menu_feather.h"
#include "gameplay/menu_hooks.h"
#include "gameplay/menu_pipe.h"
#include "gameplay/menu_start.h"
#include "gameplay/original_pipe_spawner.h"
#include "gameplay/original_pipes.h"
#include "gameplay/pelvoai.h"
#include "gameplay/pipe_spawner_menu.h"
#include "tests/gameplay/round_fixture.h"

namespace tuvari::test {
namespace {

// Slack for positions that went through float arithmetic, where exact equality would be too
// strict.
constexpr float kEps = 1e-4f;

// A demo pair: halves reaching away from the opening, the score trigger and a feather pickup with its text.
void BuildMenuPair(GameObject& root) {
  Engine& engine = root.GetEngine();
  auto* pair = root.AddComponent<Original::Pipes>();
  // The sign of the offset decides where each half is stored: positive is the top one, negative
  // the bottom one.
  for (auto [name, offset] : {std::pair{"Top", 12.0f}, std::pair{"Bottom", -12.0f}}) {
    GameObject* half = engine.CreateObject(name, &root);
    half->SetTag(Tags::Pipe);
    auto* box = half->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({3, 24});
    // A box 24 high moved by 12 has its inner edge at the half's own origin, so the y of a half is
    // the edge of the opening.
    box->SetOffset({0, offset});
    (offset > 0 ? pair->_PipeTop : pair->_PipeBottom) = half;
    auto* sprite = half->AddComponent<SpriteRenderer>();
    sprite->SetSpriteByName("pipe_top");
    (offset > 0 ? pair->_TopPipeImg : pair->_BottomPipeImg).emplace_back(sprite);
  }
  GameObject* score = engine.CreateObject("Score", &root);
  score->SetTag(Tags::Score);
  auto* zone = score->AddComponent<BoxCollider2D>();
  zone->SetIsTrigger(true);
  zone->SetSize({0.5f, 12});
  GameObject* pickup = engine.CreateObject("MenuFeather", &root);
  auto* box = pickup->AddComponent<BoxCollider2D>();
  box->SetIsTrigger(true);
  box->SetSize({1, 1.6f});
  auto* feather = pickup->AddComponent<MenuFeather>();
  GameObject* text = engine.CreateObject("FeatherText", &root);
  // Hidden until the feather is picked up. The feather and the pair's reset component share this
  // text, one to show it and the other to hide it again.
  text->SetActive(false);
  feather->_Text = text;
  auto* reset = root.AddComponent<MenuPipe>();
  reset->feather = text;
  reset->pickup = pickup;
}

// The demo's pieces in a scene called "Home": camera, round controller, a pool
// of demo pairs, the pipe parent at x 12, the menu spawner and the demo bird
// at (-3, 3), kinematic until it plays.
class HomeDemoTest : public RoundTest {
 protected:
  // The hooks are static and tests store lambdas in them that refer to their own locals; cleared
  // here, none of them reaches the next test.
  ~HomeDemoTest() override { MenuHooks::Reset(); }

  // pooled is the number of pairs made up front. Twelve covers the nine placed at the start; a
  // smaller number makes the pool run out.
  void Build(int pooled = 12, bool withStart = false) {
    Load("Home", [this, pooled, withStart] {
      MakeCamera();
      controller = MakeController(Enums::GameTypes::Original);
      auto* pool = engine.CreateObject("Pool")->AddComponent<ObjectPooling>();
      pool->_PrefabsToPool.push_back(ObjectTemplate{"Pipes", BuildMenuPair});
      pool->_AmountToCreate.push_back(pooled);
      parent = engine.CreateObject("PipeParent");
      // Pairs are placed relative to this parent, so a pair at local x 0 stands at world x 12.
      parent->GetTransform().SetPosition({12, 0, 0});
      spawner = engine.CreateObject("PipeSpawnerMenu")->AddComponent<PipeSpawnerMenu>();
      spawner->_PipeParent = parent;
      spawner->_Pipes = pool->_PrefabsToPool.front();
      bird = MakeDemoBird();
      spawner->_MenuAI = bird;
      if (withStart) engine.CreateObject("MenuStart")->AddComponent<MenuStart>();
    });
    engine.Step();  // the pool fills at the end of the first frame and the spawner places its pairs
  }

  MenuAI* MakeDemoBird() {
    GameObject* object = engine.CreateObject("MenuBird");
    object->SetTag(Tags::Player);
    object->GetTransform().SetPosition({-3, 3, 0});
    auto* body = object->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetFixedRotation(true);
    object->AddComponent<BoxCollider2D>()->SetSize({1.5f, 1.1f});
    GameObject* wing = engine.CreateObject("Wing", object);
    wing->AddComponent<SpriteRenderer>();
    // One frame only, so the four-frame cycle expected later can only come from the sprite
    // manager.
    wing->AddComponent<SpriteAnimation>()->SetFrames({SpriteLibrary::Get("bird_wing_0")});
    helmet = engine.CreateObject("Helmet", object);
    auto* ai = object->AddComponent<MenuAI>();
    ai->helmet = helmet;
    return ai;
  }

  // Pairs in use, in the order of the parent's children; inactive and destroyed ones are left out.
  std::vector<Original::Pipes*> Placed() {
    std::vector<Original::Pipes*> out;
    for (const auto& child : parent->Children())
      if (child->IsAlive() && child->ActiveSelf()) out.push_back(child->GetComponent<Original::Pipes>());
    return out;
  }
  Rigidbody2D& Body() { return *bird->_Rigidbody; }
  float BirdY() { return bird->GetTransform().GetPosition().y; }
  // Flying but hanging still: no gravity, no flaps of its own, the start's flap spent.
  void HoldStill() {
    bird->Play();
    Body().SetGravityScale(0);
    bird->_WillDieAbove = true;
    engine.Step();
    PutBird(3);
  }
  // Clears the speed as well, so that no earlier fall or flap carries the bird away from the new
  // height.
  void PutBird(float y) {
    Body().SetVelocity({0, 0});
    bird->GetTransform().SetPosition({-3, y, 0});
  }

  GameController* controller = nullptr;
  GameObject* parent = nullptr;
  PipeSpawnerMenu* spawner = nullptr;
  MenuAI* bird = nullptr;
  GameObject* helmet = nullptr;
};

TEST_F(HomeDemoTest, NinePairsLineUpAtTheQuestStepWithTheHomeOpeningAndQueueTheirCentres) {
  Build();
  const std::vector<Original::Pipes*> placed = Placed();
  // Fatal, as is the queue check below, because the loop indexes both lists.
  ASSERT_EQ(placed.size(), 9u);
  EXPECT_EQ(spawner->spawnIndex, 9);
  ASSERT_EQ(bird->yPositions.size(), 9u);
  for (size_t i = 0; i < placed.size(); ++i) {
    const Transform& pair = placed[i]->GetTransform();
    EXPECT_EQ(placed[i]->GetID(), static_cast<int>(i));
    // Measured from the parent: pair 3, for example, stands at 31.23.
    EXPECT_NEAR(pair.GetLocalPosition().x, 10.41f * static_cast<float>(i), 1e-3f);
    // Each half sits 9.195 from the pair's centre, which leaves an opening of 18.39.
    EXPECT_FLOAT_EQ(placed[i]->_PipeTop->GetTransform().GetLocalPosition().y, 9.195f);
    EXPECT_FLOAT_EQ(placed[i]->_PipeBottom->GetTransform().GetLocalPosition().y, -9.195f);
    const float center = pair.GetLocalPosition().y;
    EXPECT_GE(center, 5.5f - kEps);
    EXPECT_LE(center, 9.1f + kEps);
    // The queue holds world positions, so the first entry has x 12 although the pair's local x is
    // 0.
    EXPECT_NEAR(bird->yPositions[i].x, pair.GetPosition().x, kEps);
    EXPECT_NEAR(bird->yPositions[i].y, pair.GetPosition().y, kEps);
  }
}

// The walk starts at 0: down is always clamped to 5.5, up lands on the step
// itself when it is 5.5 or more (so anywhere in 5.5..8), else at 5.5.
TEST_F(HomeDemoTest, TheFirstCentreIsTheUpwardStepOrTheBottomClamp) {
  Build();
  int clamped = 0;
  int between = 0;
  for (int i = 0; i < 400; ++i) {
    // The walk remembers its last centre and whether it was clamped; both are put back so that
    // each draw is a first one.
    spawner->previousGap = 0;
    spawner->previousMax = spawner->previousMin = false;
    const float center = spawner->NextCenter(2, 8, PipeSpawnerMenu::kMinCenter, PipeSpawnerMenu::kMaxCenter);
    ASSERT_GE(center, 5.5f);
    ASSERT_LE(center, 8 + kEps);
    if (center == 5.5f) {
      ASSERT_TRUE(spawner->previousMin);
      ++clamped;
    } else {
      ASSERT_FALSE(spawner->previousMin || spawner->previousMax);
      // The margins of 0.1 leave out values right at the ends, so the count shows a spread across
      // the range.
      between += center > 5.6f && center < 7.9f ? 1 : 0;
    }
  }
  // With even directions and evenly spread steps from 2 to 8, about 200 of 400 go down and some
  // 117 of the upward ones end below 5.5, roughly 317 in all. The limits here lie far under the
  // expected counts so that chance does not fail the test.
  EXPECT_GT(clamped, 200);  // every downward step and every upward one below 5.5
  EXPECT_GT(between, 20);
}

TEST_F(HomeDemoTest, AfterAClampTheWalkTurnsBackInsideTheHomeBounds) {
  Build();
  struct Case {
    float previous;
    bool max;
    bool min;
    // The sign the next move must have: -1 from the upper bound, 1 from the lower one.
    int direction;
  };
  for (const Case c : {Case{9.1f, true, false, -1}, Case{5.5f, false, true, 1}}) {
    for (int i = 0; i < 100; ++i) {
      // Puts the walk on a bound with the matching flag set. From 9.1 a step of 3 down gives 6.1,
      // while a step of 6 would give 3.1 and is clamped to 5.5.
      spawner->previousGap = c.previous;
      spawner->previousMax = c.max;
      spawner->previousMin = c.min;
      const float center = spawner->NextCenter(2, 8, PipeSpawnerMenu::kMinCenter, PipeSpawnerMenu::kMaxCenter);
      // The span is only 3.6, so a full step always ends on the other bound or short of it.
      EXPECT_GT((center - c.previous) * static_cast<float>(c.direction), 0) << c.previous;
      EXPECT_GE(center, 5.5f);
      EXPECT_LE(center, 9.1f);
    }
  }
}

TEST_F(HomeDemoTest, AnEmptyPoolGrowsAndThatPlacementIsSkipped) {
  Build(5);
  // Five pairs, then a grow without a pair, then two of the new copies, then a grow again.
  EXPECT_EQ(spawner->spawnIndex, 7);
  EXPECT_EQ(Placed().size(), 7u);
  EXPECT_EQ(bird->yPositions.size(), 7u);
}

TEST_F(HomeDemoTest, ALeavingPairAsksTheMenuSpawnerWhenThereIsNoQuestSpawner) {
  Build();
  ASSERT_FALSE(Original::PipeSpawner::inst);
  controller->PlayGame();
  // From x 12 to the left edge minus the width: 24 units at 7.95 per second.
  engine.StepSeconds(3.2);
  // One new pair for the one that left, which keeps nine in use.
  EXPECT_EQ(spawner->spawnIndex, 10);
  EXPECT_EQ(Placed().size(), 9u);
}

TEST_F(HomeDemoTest, PlayMakesTheBirdFlyAtTheFirstTargetAndASecondPlayChangesNothing) {
  Build();
  // Copied before Play, which takes this entry off the queue.
  const Vector2 first = bird->yPositions.front();
  bird->Play();
  EXPECT_EQ(Body().GetBodyType(), RigidbodyType2D::Dynamic);
  EXPECT_FLOAT_EQ(Body().GetGravityScale(), 8);
  EXPECT_FLOAT_EQ(bird->_TimeBetweenJumps, 0.15f);
  EXPECT_FLOAT_EQ(bird->pipeY.y, first.y);
  EXPECT_EQ(bird->yPositions.size(), 8u);
  // A marker value: a second start would put the timer back to 0.15 and take another target.
  bird->_TimeBetweenJumps = 0.05f;
  bird->Play();
  EXPECT_FLOAT_EQ(bird->_TimeBetweenJumps, 0.05f);
  EXPECT_EQ(bird->yPositions.size(), 8u);
  EXPECT_FLOAT_EQ(bird->pipeY.y, first.y);
}

TEST_F(HomeDemoTest, TheBirdFlapsBelowItsTargetUnlessHeldBack) {
  struct Case {
    const char* name;
    float y;
    bool willDieAbove;
    bool noMoreJumping;
    // This flag, like the two above it, is a separate brake; each of the last three rows sets one
    // of them with the bird below its target.
    bool nojump;
    bool flaps;
  };
  const Case cases[] = {
      {"below the target", 3, false, false, false, true},
      {"above the target", 9.5f, false, false, false, false},
      {"never flaps", 3, true, false, false, false},
      {"stopped", 3, false, true, false, false},
      {"in a NoJump zone", 3, false, false, true, false},
  };
  Build();
  bird->Play();
  for (const Case& c : cases) {
    PutBird(c.y);
    bird->pipeY = {0, 9};
    bird->_WillDieAbove = c.willDieAbove;
    bird->noMoreJumping = c.noMoreJumping;
    bird->nojump = c.nojump;
    // A timer at 0 lets the bird flap in the very next frame. A flap sets it to 0.15, which one
    // frame of countdown leaves above 0.1.
    bird->_TimeBetweenJumps = 0;
    engine.Step();
    EXPECT_EQ(bird->_TimeBetweenJumps > 0.1f, c.flaps) << c.name;
  }
}

TEST_F(HomeDemoTest, NoFlapAboveTheCeilingEvenWhenAsked) {
  Build();
  bird->Play();
  // Heights of 14.5 and 13.9 lie on either side of the ceiling, and Flap is called directly so
  // that the target plays no part.
  PutBird(14.5f);
  bird->_TimeBetweenJumps = 0;
  bird->Flap();
  EXPECT_FLOAT_EQ(bird->_TimeBetweenJumps, 0);
  PutBird(13.9f);
  Body().SetVelocity({1.5f, -4});
  bird->Flap();
  EXPECT_FLOAT_EQ(bird->_TimeBetweenJumps, 0.15f);
  // The fall of 4 units per second is cancelled by the flap.
  EXPECT_FLOAT_EQ(Body().GetVelocity().y, 0);
  EXPECT_FLOAT_EQ(Body().GetVelocity().x, 1.5f);  // the horizontal speed is kept
}

// The bird hangs still (no gravity, no flaps) while a score zone is moved onto it and away.
TEST_F(HomeDemoTest, PassingAnOpeningMovesTheTargetHalfASecondLaterOnce) {
  Build();
  HoldStill();
  const Vector2 first = bird->pipeY;
  const Vector2 second = bird->yPositions.front();
  GameObject* zone = MakeTrigger(Tags::Score, {-3, 3}, {0.5f, 2});
  auto moveZone = [&](float x) {
    zone->GetTransform().SetPosition({x, 3, 0});
    // Gives the physics a few frames to report the zone's arrival or departure.
    engine.StepFrames(3);
  };
  moveZone(-3);
  EXPECT_TRUE(bird->scored);
  // Entering only marks the opening as passed; the target moves half a second later, so the bird
  // does not turn towards the next pair while still inside this one.
  EXPECT_FLOAT_EQ(bird->pipeY.y, first.y);
  moveZone(6);
  // Leaving clears the mark while the advance is still pending, so the mark alone could not
  // prevent a second one.
  EXPECT_FALSE(bird->scored);
  moveZone(-3);  // the same opening again before the advance: no second advance
  engine.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(bird->pipeY.y, second.y);
  EXPECT_EQ(bird->curPipeIndex, 1);
  EXPECT_EQ(bird->previndex, 0);
  // Nine were queued; Play took the first and this advance the second.
  EXPECT_EQ(bird->yPositions.size(), 7u);

  // With nothing queued the bird keeps its last target.
  bird->yPositions.clear();
  moveZone(6);
  moveZone(-3);

  engine.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(bird->pipeY.y, second.y);
  EXPECT_EQ(bird->curPipeIndex, 2);
}

TEST_F(HomeDemoTest, ZonesHoldAndForceTheFlaps) {
  Build();
  HoldStill();
  // HoldStill blocks the bird's own flaps; here they have to be possible for the zone to hold them
  // back.
  bird->_WillDieAbove = false;
  bird->pipeY = {0, 9};  // it wants to climb
  GameObject* hold = MakeTrigger(Tags::NoJump, {-3, 3}, {4, 4});
  bird->_TimeBetweenJumps = 0;
  engine.StepFrames(3);
  EXPECT_TRUE(bird->nojump);
  Body().SetVelocity({0, 0});
  // The frames above may include a flap from before the contact was reported, so the bird and its
  // timer are reset now that nojump is known to be set.
  PutBird(3);
  bird->_TimeBetweenJumps = 0;
  engine.Step();
  // The target is still above the bird, so without the zone this step would have raised the timer.
  EXPECT_LE(bird->_TimeBetweenJumps, 0);
  hold->GetTransform().SetPosition({20, 3, 0});
  engine.StepFrames(3);
  EXPECT_FALSE(bird->nojump);

  // With a target far below, the only flap left is one forced by the zone.
  bird->pipeY = {0, -50};  // no flap of its own
  PutBird(3);
  bird->_TimeBetweenJumps = 0;
  MakeTrigger(Tags::ForceJump, {-3, 3}, {4, 4});
  engine.StepFrames(3);
  EXPECT_GT(bird->_TimeBetweenJumps, 0.05f);
}

TEST_F(HomeDemoTest, TheBirdTiltsTowardThreeDegreesPerUnitOfVerticalSpeed) {
  Build();
  HoldStill();
  for (const float speed : {10.0f, -10.0f}) {
    Body().SetVelocity({0, speed});
    // Gravity is off, so the speed and with it the target angle stay constant during the turn.
    const float before = bird->GetTransform().GetEulerAngles().z;
    engine.Step();
    const float after = bird->GetTransform().GetEulerAngles().z;
    // Each frame covers 5/60 of the remaining angle. At speed 10 the target is 30 degrees, so a
    // bird starting level turns 2.5 degrees in the first frame. DeltaAngle is needed because -30
    // degrees may read as 330.
    EXPECT_NEAR(Mathf::DeltaAngle(before, after), Mathf::DeltaAngle(before, speed * 3) * 5 / 60.0f, 0.05f) << speed;
    engine.StepSeconds(2);
    EXPECT_NEAR(Mathf::DeltaAngle(bird->GetTransform().GetEulerAngles().z, speed * 3), 0, 0.5f) << speed;
  }
}

TEST_F(HomeDemoTest, EveryUpgradeGivesTheBirdTheSpriteManagersFlapCycleAgainUntilItIsDestroyed) {
  Event<int> upgrades;
  // Set before Build, since the bird subscribes to the event this hook returns while the scene is
  // being set up.
  MenuHooks::upgradeAcquiredEvent = [&upgrades] { return &upgrades; };
  GameConstants::helmetOn = 1;
  SimpleSpriteManager* sprites = engine.CreateObject("Sprites")->AddComponent<SimpleSpriteManager>();
  // Build loads a scene, which would otherwise destroy the manager before the bird can ask it for
  // frames.
  engine.DontDestroyOnLoad(&sprites->GetGameObject());
  sprites->spriteSets.push_back({SpriteLibrary::Get("bird_red"), SpriteLibrary::Get("bird_blue"),
                                 SpriteLibrary::Get("bird_green")});
  Build();
  auto* wings = bird->GetGameObject().GetComponentInChildren<SpriteAnimation>(true);
  ASSERT_EQ(wings->GetFrames().size(), 4u);  // set when the bird was made: 1, 2, 3, 2
  EXPECT_EQ(wings->GetFrames()[3], SpriteLibrary::Get("bird_blue"));
  EXPECT_TRUE(helmet->ActiveSelf());
  // Changes the manager's first sprite only; the bird shows it after the next upgrade because it
  // reads the set again.
  sprites->spriteSets.front().sprite1 = SpriteLibrary::Get("bird");
  upgrades.Raise(2);
  EXPECT_EQ(wings->GetFrames()[0], SpriteLibrary::Get("bird"));
  // An empty manager leaves the frames as they are.
  sprites->spriteSets.clear();
  upgrades.Raise(3);
  EXPECT_EQ(wings->GetFrames().size(), 4u);
  engine.Destroy(&bird->GetGameObject());
  // Destruction is completed in the step, and the bird's handler must go with it, or the event
  // would call into a dead object.
  engine.Step();
  EXPECT_TRUE(upgrades.IsEmpty());
}

TEST_F(HomeDemoTest, WithoutAHelmetOnTheDemoBirdWearsNone) {
  // Set before Build because the bird decides about its helmet when it starts.
  GameConstants::helmetOn = 0;
  Build();
  EXPECT_FALSE(helmet->ActiveSelf());
  bird->Inst_EquipHelmet();
  EXPECT_TRUE(helmet->ActiveSelf());
}

TEST_F(HomeDemoTest, OnlyThePlayerPicksUpADemoFeatherAndThePairShowsItAgainAtItsNextPlacement) {
  int picked = 0;
  MenuHooks::featherPickedUp = [&picked] { ++picked; };
  Build();
  Original::Pipes* pair = Placed().front();
  Transform* found = pair->GetTransform().Find("MenuFeather");
  ASSERT_NE(found, nullptr);
  GameObject* pickup = &found->GetGameObject();
  GameObject* text = pickup->GetComponent<MenuFeather>()->_Text.Get();
  // A stray body first, then the demo bird.
  GameObject* stray = engine.CreateObject("Stray");
  // Without gravity the stray stays on the feather, so the zero count below is due to its missing
  // player tag and not to a missed contact.
  stray->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  stray->AddComponent<BoxCollider2D>()->SetSize({1, 1});
  stray->GetTransform().SetPosition(pickup->GetTransform().GetPosition());
  engine.StepFrames(3);
  EXPECT_EQ(picked, 0);
  EXPECT_TRUE(pickup->ActiveSelf());
  engine.Destroy(stray);
  bird->Play();
  // After Play, which turns gravity on; together with the blocked flaps this keeps the bird on the
  // feather.
  Body().SetGravityScale(0);
  bird->_WillDieAbove = true;
  bird->GetTransform().SetPosition(pickup->GetTransform().GetPosition());
  Body().SetVelocity({0, 0});
  engine.StepFrames(3);
  EXPECT_EQ(picked, 1);
  EXPECT_FALSE(pickup->ActiveSelf());
  EXPECT_TRUE(text->ActiveSelf());

  // Switching the pair off and on stands for its return to the pool and its next placement, which
  // has to undo the pickup.
  pair->GetGameObject().SetActive(false);
  pair->GetGameObject().SetActive(true);
  EXPECT_TRUE(pickup->ActiveSelf());
  EXPECT_FALSE(text->ActiveSelf());
}

class MenuStartTest : public HomeDemoTest {
 protected:
  // Installed before the scene is built, so both the bird and the start component can subscribe to
  // the same event.
  void SetUp() override { MenuHooks::upgradeAcquiredEvent = [this] { return &upgrades; }; }
  Event<int> upgrades;
  int plays = 0;
};

TEST_F(MenuStartTest, TheDemoStartsAFifteenthOfASecondInAndTheFirstUpgradeRestartsItOnce) {
  Build(12, true);
  GameController::OnPlay.Add([this] { ++plays; });  // the controller emptied the events when it was made
  // Still waiting after 0.1 s and playing after 0.2 s.
  engine.StepSeconds(0.1);
  EXPECT_FALSE(controller->IsGamePlaying());
  EXPECT_EQ(Body().GetBodyType(), RigidbodyType2D::Kinematic);
  engine.StepSeconds(0.1);
  EXPECT_TRUE(controller->IsGamePlaying());
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(Body().GetBodyType(), RigidbodyType2D::Dynamic);

  // A stopped demo: the bird switched off and frozen.
  bird->GetGameObject().SetActive(false);
  // Play has to make the body dynamic again, so the type checked below proves that the bird really
  // restarted and was not just shown.
  Body().SetBodyType(RigidbodyType2D::Kinematic);
  upgrades.Raise(0);
  EXPECT_EQ(plays, 2);
  EXPECT_TRUE(bird->GetGameObject().ActiveSelf());
  EXPECT_EQ(Body().GetBodyType(), RigidbodyType2D::Dynamic);
  upgrades.Raise(1);
  EXPECT_EQ(plays, 2);  // the start's handler removed itself; the bird's own stays
  EXPECT_EQ(upgrades.Count(), 1u);
}

TEST_F(HomeDemoTest, TheTimerBirdFlapsOnlyBelowItsCeiling) {
  GameObject* object = engine.CreateObject("Bobber");
  // Starts above the ceiling, so it first has to fall before a flap is allowed.
  object->GetTransform().SetPosition({0, 12, 0});
  auto* body = object->AddComponent<Rigidbody2D>();
  body->SetGravityScale(8);
  object->AddComponent<BoxCollider2D>()->SetSize({1, 1});
  auto* bobber = object->AddComponent<pelvoai>();
  engine.Step();
  float last = bobber->_TimeBetweenJumps;
  int flaps = 0;
  for (int frame = 0; frame < 300; ++frame) {
    engine.Step();
    const float now = bobber->_TimeBetweenJumps;
    // The timer only counts down between flaps, so a rise from one frame to the next marks one.
    if (now > last) {
      ++flaps;
      EXPECT_LE(object->GetTransform().GetPosition().y, 9.7f);
      // A flap restarts the timer with a value between 0.4 and 0.75.
      EXPECT_GE(now, 0.4f);
      EXPECT_LE(now, 0.75f);
    }
    last = now;
  }
  // 300 frames are 5 s; even at 0.75 s between flaps that leaves room for six, and four allows for
  // the opening fall and waits above the ceiling.
  EXPECT_GE(flaps, 4);
}

TEST_F(HomeDemoTest, AnyTriggerMakesTheTimerBirdFlapAtOnce) {
  GameObject* object = engine.CreateObject("Bobber");
  auto* body = object->AddComponent<Rigidbody2D>();
  // Keeps the bird at the origin, inside the zone made below.
  body->SetGravityScale(0);
  object->AddComponent<BoxCollider2D>()->SetSize({1, 1});
  auto* bobber = object->AddComponent<pelvoai>();
  engine.Step();
  bobber->_TimeBetweenJumps = 0.3f;
  MakeTrigger("Untagged", {0, 0}, {2, 2});
  engine.StepFrames(3);
  // Three frames of countdown would leave about 0.25, so a value above 0.3 means that the trigger
  // caused a flap and restarted the timer.
  EXPECT_GT(bobber->_TimeBetweenJumps, 0.3f);
}

}  // namespace
}  // namespace tuvari::test
