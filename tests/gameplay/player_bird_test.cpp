/*
 * Plays short rounds with a physics-driven bird and a score, and checks flapping, tilt, deaths,
 * the helmet, the speed ramps and the finish. Build loads the scene and swaps two round hooks for
 * recorders; PlayGame then frees the body and gives the first flap. Tests lay triggers over the
 * bird or call GameOver, then step a few frames so that contacts and queued statistics arrive
 * before they are read. Deaths and finishes both end in handOffs, as false for a loss and true for
 * a win.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/mathf.h"
#include "engine/physics/physics2d.h"
#include "engine/tween/tweens.h"
#include "gameplay/og_pipes.h"
#include "player/preference_keys.h"
#include "tests/gameplay/round_fixture.h"

namespace tuvari::test {
namespace {

// A round scene with a score and a bird; the hand-off and the profile push are recorded.
class BirdTest : public RoundTest {
 protected:
  // The game type also picks the scene: "Trophy" for classic, "OG" for the others. The round is
  // not started here, so a test can still set counters, the profile or the helmet first.
  void Build(Enums::GameTypes type = Enums::GameTypes::RealOG) {
    Load(type == Enums::GameTypes::RealOG ? "Trophy" : "OG", [this, type] {
      MakeCamera();
      controller = MakeController(type);
      score = engine.CreateObject("Score")->AddComponent<ScoreController>();
      bird = MakeBird(controller);
    });
    // Stands in for the reward window: no window is opened, and the order and outcome of the calls
    // are kept for the test.
    RoundHooks::showRewardWindow = [this](bool isWin) { handOffs.push_back(isWin); };
    RoundHooks::sendMetadata = [this] { ++metadataPushes; };
  }
  Rigidbody2D& Body() { return *bird->GetComponent<Rigidbody2D>(); }
  float VerticalSpeed() { return Body().GetVelocity().y; }
  // A "Pipe" half under a classic pair, overlapping the bird.
  GameObject* PipeOnBird() {
    GameObject* pair = engine.CreateObject("Pair");
    // This component on the parent makes the trigger part of a pair. With the Pipe tag alone, a
    // bird without a helmet survives.
    pair->AddComponent<OGPipes>();
    return MakeTrigger(Tags::Pipe, {-3, 3}, {3, 3}, pair);
  }
  // A frame of a sixtieth of a second is shorter than the 0.02 second physics step, so a frame can
  // pass without one. This steps until the velocity changes and gives up after three frames.
  void StepUntilFixedStep() {
    const Vector2 before = Body().GetVelocity();
    for (int i = 0; i < 3 && Body().GetVelocity() == before; ++i) engine.Step();
  }

  GameController* controller = nullptr;
  ScoreController* score = nullptr;
  Original::Player* bird = nullptr;
  std::vector<bool> handOffs;
  int metadataPushes = 0;
};

// The constants are asserted first because the expected speed is worked out from them.
TEST_F(BirdTest, PlayMakesTheBodyDynamicAndAFlapAddsItsForceOverOnePhysicsStep) {
  Build();
  EXPECT_EQ(engine.GetTime().fixedDeltaTime, 0.02f);
  EXPECT_EQ(Body().GetMass(), 1.0f);
  EXPECT_FLOAT_EQ(Physics2D::Gravity().y, -9.81f);
  EXPECT_TRUE(Body().IsKinematic());
  controller->PlayGame();
  EXPECT_EQ(Body().GetBodyType(), RigidbodyType2D::Dynamic);
  EXPECT_EQ(Body().GetGravityScale(), 8.0f);
  EXPECT_EQ(Played("flap"), 1);
  // The flap only adds a force; it reaches the velocity when the next physics step integrates it.
  StepUntilFixedStep();
  // One step of 0.02 s: (1110 / 1 - 9.81 x 8) x 0.02.
  EXPECT_NEAR(VerticalSpeed(), 20.6304f, 1e-3f);
}

TEST_F(BirdTest, TapsFlapOnlyBelowTheTopBoundAndAfterTheCooldown) {
  Build();
  controller->PlayGame();
  engine.Step();
  Tap();  // 1 frame after the flap: cooldown 0.083 s left
  engine.Step();
  EXPECT_EQ(Played("flap"), 1);
  engine.StepFrames(5);  // 0.1 s after the flap
  Tap();
  engine.Step();
  EXPECT_EQ(Played("flap"), 2);

  // The physics step runs before the frame's update: hold the bird still at its height.
  engine.StepFrames(10);
  Body().SetVelocity(Vector2::Zero());
  // The heights 14.1 and 13.8 lie on either side of the top bound. The ten frames before have used
  // up the cooldown, so height alone decides whether these taps flap.
  bird->GetTransform().SetPosition({-3, 14.1f, 0});
  Tap();
  engine.Step();
  EXPECT_EQ(Played("flap"), 2);
  Body().SetVelocity(Vector2::Zero());
  bird->GetTransform().SetPosition({-3, 13.8f, 0});
  Tap();
  engine.Step();
  EXPECT_EQ(Played("flap"), 3);
}

TEST_F(BirdTest, TapsBeforeTheRoundOrAfterDeathDoNothing) {
  Build();
  Tap();
  engine.Step();
  EXPECT_EQ(Played("flap"), 0);
  controller->PlayGame();
  controller->GameOver(Enums::DeathType::Fall, 1);
  // Waits out the flap cooldown, so the tap below can only be refused because the bird is dead.
  engine.StepFrames(10);
  Tap();
  engine.Step();
  // The one flap counted is the one PlayGame gives by itself.
  EXPECT_EQ(Played("flap"), 1);
}

// One vertical speed with the tilt expected for it; flapping marks the rising cases.
struct TiltCase {
  float verticalSpeed;
  float target;
  float rate;
  bool flapping;
};

class TiltTable : public ::testing::TestWithParam<TiltCase> {};

TEST_P(TiltTable, TargetAndRateFollowTheVerticalSpeed) {
  const TiltCase c = GetParam();
  // TiltFor depends on the speed alone and needs no bird, so this suite runs without a scene.
  const Original::Player::Tilt tilt = Original::Player::TiltFor(c.verticalSpeed);
  EXPECT_FLOAT_EQ(tilt.target, c.target);
  EXPECT_FLOAT_EQ(tilt.rate, c.rate);
  EXPECT_EQ(tilt.flapping, c.flapping);
}

// The targets fit eight degrees per unit of speed, held between -90 and 25: 3 gives 24, 5 would
// give 40 and is held at 25, and -12 would give -96 and is held at -90. The rate is 0 for the
// cases from 2 down to -20 and above 0 for faster falls.
INSTANTIATE_TEST_SUITE_P(Speeds, TiltTable,
                         ::testing::Values(TiltCase{3, 24, 10, true}, TiltCase{5, 25, 10, true},
                                           TiltCase{2, 16, 0, false}, TiltCase{0, 0, 0, false},
                                           TiltCase{-12, -90, 0, false}, TiltCase{-20, -90, 0, false},
                                           TiltCase{-25, -90, 5.5f, false}, TiltCase{-32.5f, -90, 5.5f, false},
                                           TiltCase{-40, -90, 8, false}));

TEST_F(BirdTest, TheBirdTiltsUpWhileRisingAndNoseDownWhileFallingFast) {
  Build();
  controller->PlayGame();
  engine.StepFrames(5);
  const float rising = bird->GetTransform().GetEulerAngles().z;
  EXPECT_TRUE(bird->_FlyAnimation->IsPlaying());
  EXPECT_GT(rising, 5);
  EXPECT_LE(rising, 25);
  engine.StepSeconds(0.6);  // falling at more than 20 units per second
  EXPECT_LT(VerticalSpeed(), -20);
  // DeltaAngle folds the angle into the range -180 to 180, so a nose-down 330 counts as -30 and
  // compares properly with the rising angle.
  EXPECT_LT(Mathf::DeltaAngle(0, bird->GetTransform().GetEulerAngles().z), rising - 20);
}

TEST_F(BirdTest, APipeOfAPairKillsAndThePostDeathBranchFollowsOneSecondLaterOnRealTime) {
  Build();
  int deaths = 0;
  GameController::OnDeath.Add([&](Enums::DeathType type) {
    EXPECT_EQ(type, Enums::DeathType::Fall);
    ++deaths;
  });
  controller->PlayGame();
  PipeOnBird();
  // Two frames last about 0.033 seconds, so at least one physics step falls within them and can
  // report the contact.
  engine.Step();
  engine.Step();
  EXPECT_TRUE(bird->IsDead());
  EXPECT_FALSE(controller->IsGamePlaying());
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(bird->_Flash->ActiveSelf());
  Time::SetTimeScale(0);  // the branch runs on real time
  // The two waits straddle the one second delay: nothing has been handed off after 0.9 seconds,
  // and the loss is there after 1.1.
  engine.StepSeconds(0.9);
  EXPECT_TRUE(handOffs.empty());
  engine.StepSeconds(0.2);
  EXPECT_EQ(handOffs, std::vector<bool>{false});
  EXPECT_EQ(GameConstants::ClassicMode::deathCount, 1);
}

TEST_F(BirdTest, AFallingDeathLightensTheBodyAndTurnsTheBirdNoseDown) {
  Build();
  controller->PlayGame();
  PipeOnBird();
  engine.StepFrames(2);
  ASSERT_TRUE(bird->IsDead());
  // Death divides the gravity scale of 8 by 1.25, which leaves 6.4.
  EXPECT_FLOAT_EQ(Body().GetGravityScale(), 8 / 1.25f);
  engine.StepSeconds(0.3);
  EXPECT_NEAR(Mathf::DeltaAngle(0, bird->GetTransform().GetLocalEulerAngles().z), -90, 0.01f);
}

TEST_F(BirdTest, APipeTaggedColliderOutsideAPairDoesNotKill) {
  Build();
  controller->PlayGame();
  // Same tag, place and size as a deadly pipe half, but with no pair as its parent.
  MakeTrigger(Tags::Pipe, {-3, 3}, {3, 3});
  engine.StepFrames(2);
  EXPECT_FALSE(bird->IsDead());
  EXPECT_TRUE(controller->IsGamePlaying());
}

TEST_F(BirdTest, AWornHelmetAbsorbsPipeHitsUntilItsBlinkEnds) {
  Build();
  // The flag says that a helmet is owned and EquipHelmet shows it on the bird; both come before
  // the round starts.
  GameConstants::helmetOn = 1;
  bird->EquipHelmet();
  controller->PlayGame();
  PipeOnBird();
  engine.StepFrames(2);
  EXPECT_FALSE(bird->IsDead());
  EXPECT_TRUE(bird->helmetAniminProgress);
  // An absorbed hit still plays the death sound, so the count shows how many hits started a blink.
  EXPECT_EQ(Played("death"), 1);
  // A second hit during the blink is absorbed too and starts no second blink.
  PipeOnBird();
  engine.StepFrames(2);
  EXPECT_FALSE(bird->IsDead());
  EXPECT_EQ(Played("death"), 1);
  // The helmet is used up only when the blink ends, not at the hit, which is why it still covers
  // the second pipe.
  EXPECT_EQ(GameConstants::helmetOn, 1);
  engine.StepSeconds(0.6);
  EXPECT_FALSE(bird->helmetAniminProgress);
  EXPECT_FALSE(bird->helmet->ActiveSelf());
  EXPECT_EQ(GameConstants::helmetOn, 0);
  // The fallback of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::Prefixed(PreferenceKeys::helmetOn), -1), 0);
  // The blink must leave the sprite fully opaque, or a helmet worn later could start out faded.
  EXPECT_FLOAT_EQ(bird->helmet->GetComponent<SpriteRenderer>()->GetAlpha(), 1);
  EXPECT_TRUE(controller->IsGamePlaying());
}

TEST_F(BirdTest, AHelmetTakesAnyPipeTaggedColliderBeforeThePairIsLookedUp) {
  Build();
  GameConstants::helmetOn = 1;
  // EquipHelmet is not called here: the helmetOn flag alone is enough to absorb the hit.
  controller->PlayGame();
  MakeTrigger(Tags::Pipe, {-3, 3}, {3, 3});
  engine.StepFrames(2);
  // The same loose collider does nothing to a bird without a helmet, so the helmet check must come
  // before the search for a pair.
  EXPECT_TRUE(bird->helmetAniminProgress);
  engine.StepSeconds(0.7);
  EXPECT_EQ(GameConstants::helmetOn, 0);
}

TEST_F(BirdTest, TheGroundKillsAWornHelmetsBirdAndUsesTheHelmetUp) {
  Build();
  GameConstants::helmetOn = 1;
  bird->EquipHelmet();
  MakeObstacle({-3, -11.4f}, {12, 3.2f});
  controller->PlayGame();
  engine.StepSeconds(1.5);
  EXPECT_TRUE(bird->IsDead());
  // Hitting the ground makes the body static, unlike a pipe death, after which it goes on falling
  // with less gravity.
  EXPECT_EQ(Body().GetBodyType(), RigidbodyType2D::Static);
  EXPECT_FALSE(controller->IsGamePlaying());
  engine.StepSeconds(0.7);
  // The helmet does not save the bird from the ground, but it is still spent, and the wait leaves
  // time for that.
  EXPECT_EQ(GameConstants::helmetOn, 0);
  EXPECT_FALSE(bird->helmet->ActiveSelf());
}

TEST_F(BirdTest, DeathBookkeepingCountsSavesAndRaisesTheBestScore) {
  Build();
  Profile()._BestPipeScoreOG = 3;
  controller->PlayGame();
  score->SetScore(4);
  // GameOver is called on the controller, not the bird, so the checks below also show that the
  // bird hears of the death and does the bookkeeping.
  controller->GameOver(Enums::DeathType::Fall, 1);
  EXPECT_TRUE(bird->IsDead());
  EXPECT_EQ(Profile()._BestPipeScoreOG, 4);
  EXPECT_TRUE(GameConstants::ClassicMode::newHighScore);
  EXPECT_EQ(GameConstants::totalDeaths, 1);
  EXPECT_EQ(GameConstants::ClassicMode::totalDeathsOG, 1);
  EXPECT_TRUE(PlayerPrefs::HasKey(App::kProfileKey));
  // A score of 4 is low enough for a profile push; from 6 on, a death sends none.
  EXPECT_EQ(metadataPushes, 1);
  EXPECT_EQ(Played("death"), 1);
  EXPECT_FALSE(bird->_FlyAnimation->IsPlaying());
  engine.StepFrames(3);  // the statistics run on the task queue
  EXPECT_EQ(Stat(StatType::TotalDeaths), 1);
  EXPECT_EQ(Stat(StatType::TotalDeathsOG), 1);
}

// Totals and statistics stored at INT_MAX stay there through a death and
// its save; they used to wrap to INT_MIN (signed overflow).
TEST_F(BirdTest, ADeathAtTheIntLimitKeepsEveryCountThere) {
  Build();
  CountsAtTheIntLimit({PreferenceKeys::totalDeaths, PreferenceKeys::totalDeathsOG},
                      {StatType::TotalDeaths, StatType::TotalDeathsOG});
  controller->PlayGame();
  controller->GameOver(Enums::DeathType::Fall, 1);
  EXPECT_EQ(GameConstants::totalDeaths, kIntLimit);
  EXPECT_EQ(GameConstants::ClassicMode::totalDeathsOG, kIntLimit);
  // The stored values are checked as well as the live counters, because the save is a separate
  // step that must keep the limit too.
  for (std::string_view key : {PreferenceKeys::totalDeaths, PreferenceKeys::totalDeathsOG})
    EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::Prefixed(key)), kIntLimit) << key;
  engine.StepFrames(3);
  EXPECT_EQ(Stat(StatType::TotalDeaths), kIntLimit);
  EXPECT_EQ(Stat(StatType::TotalDeathsOG), kIntLimit);
}

TEST_F(BirdTest, AQuestDeathCountsNoClassicStatistics) {
  Build(Enums::GameTypes::Original);
  controller->PlayGame();
  // A score of 9 would beat the empty classic record, so the best score staying 0 shows that quest
  // runs leave it alone.
  score->SetScore(9);
  controller->GameOver(Enums::DeathType::Fall, 1);
  engine.StepFrames(3);
  EXPECT_EQ(Stat(StatType::TotalDeaths), 1);
  // TotalDeaths counts deaths in both modes, TotalDeathsOG only classic ones.
  EXPECT_EQ(Stat(StatType::TotalDeathsOG), 0);
  EXPECT_EQ(Profile()._BestPipeScoreOG, 0);
  engine.StepSeconds(1.1);
  EXPECT_EQ(GameConstants::QuestMode::deathCount, 1);
  EXPECT_EQ(handOffs, std::vector<bool>{false});
}

struct DeathScoreCase {
  int score;
  bool pushesProfile;
  bool countsPipe49;
};

// Adds a parameter to the bird scene; the interface is needed because BirdTest itself derives from
// the plain fixture.
class DeathScores : public BirdTest, public ::testing::WithParamInterface<DeathScoreCase> {};

TEST_P(DeathScores, SmallScoresPushTheProfileAndFortyNineCountsItsTask) {
  Build();
  controller->PlayGame();
  score->SetScore(GetParam().score);
  controller->GameOver(Enums::DeathType::Fall, 1);
  engine.StepFrames(3);
  EXPECT_EQ(metadataPushes, GetParam().pushesProfile ? 1 : 0);
  EXPECT_EQ(Stat(StatType::DiePipe49), GetParam().countsPipe49 ? 1 : 0);
}

// The values sit at the edges: 5 is the last score that pushes the profile and 6 the first that
// does not, while 49 counts its task and 50 no longer does.
INSTANTIATE_TEST_SUITE_P(Scores, DeathScores,
                         ::testing::Values(DeathScoreCase{0, true, false}, DeathScoreCase{5, true, false},
                                           DeathScoreCase{6, false, false}, DeathScoreCase{49, false, true},
                                           DeathScoreCase{50, false, false}));

// An upgrade level and step set in the profile before the death, and the single task counter that
// the death should raise.
struct UpgradeDeathCase {
  int level;
  int step;
  StatType counted;  // TotalDeaths when no task counter applies
};

class UpgradeDeaths : public BirdTest, public ::testing::WithParamInterface<UpgradeDeathCase> {};

TEST_P(UpgradeDeaths, TheTaskCounterOfTheUpgradeStepCounts) {
  Build();
  Profile()._IdleUpgradeLevel = GetParam().level;
  Profile()._IdleUpgradePos = GetParam().step;
  controller->PlayGame();
  controller->GameOver(Enums::DeathType::Fall, 1);
  engine.StepFrames(3);
  // TotalDeaths is not in this list, so a case that names it expects all three task counters to
  // stay at 0.
  for (StatType type : {StatType::Die20, StatType::Die100, StatType::Die100Feathers})
    EXPECT_EQ(Stat(type), type == GetParam().counted ? 1 : 0) << NameOf(type);
}

// Level and step must both match: step 3 counts Die100 at level 2 but Die100Feathers at level 4,
// and the last two pairs count nothing.
INSTANTIATE_TEST_SUITE_P(Steps, UpgradeDeaths,
                         ::testing::Values(UpgradeDeathCase{2, 0, StatType::Die20},
                                           UpgradeDeathCase{2, 3, StatType::Die100},
                                           UpgradeDeathCase{4, 3, StatType::Die100Feathers},
                                           UpgradeDeathCase{2, 1, StatType::TotalDeaths},
                                           UpgradeDeathCase{4, 0, StatType::TotalDeaths}));

TEST_F(BirdTest, ScoresThreeAndFortyFiveRampTheBaseSpeedAndALaterRunStartsTheRampAgain) {
  Build();
  Config::_Speed = 8.46f;  // where an earlier run left it
  controller->PlayGame();
  // One below the threshold, so that passing the opening brings the score to exactly 3 and starts
  // the first ramp.
  score->SetScore(2);
  GameObject* opening = MakeTrigger(Tags::Score, {-3, 3}, {3, 3});
  engine.StepFrames(2);
  EXPECT_EQ(score->score, 3);
  // The ramp begins again from 7.95 and not from the 8.46 left behind.
  EXPECT_NEAR(Config::_Speed, 7.95f, 0.01f);
  Time::SetTimeScale(0);  // the ramp runs on game time
  engine.StepSeconds(3);
  EXPECT_NEAR(Config::_Speed, 7.95f, 0.01f);
  Time::SetTimeScale(1);
  // Long enough for the whole ramp, which ends exactly on 8.35; the second one climbs from there
  // to 8.46.
  engine.StepSeconds(7.3);
  EXPECT_FLOAT_EQ(Config::_Speed, 8.35f);
  score->SetScore(44);
  // The old opening lies where the bird is put back, so it has to go or it could score as well.
  engine.Destroy(opening);
  bird->GetGameObject().SetActive(true);  // it fell off the screen meanwhile
  Body().SetVelocity(Vector2::Zero());
  bird->GetTransform().SetPosition({-3, 3, 0});
  MakeTrigger(Tags::Score, {-3, 3}, {3, 3});
  engine.StepFrames(2);
  EXPECT_EQ(score->score, 45);
  engine.StepSeconds(7.3);
  EXPECT_FLOAT_EQ(Config::_Speed, 8.46f);
}

TEST_F(BirdTest, BelowTheScreenTheBirdSwitchesItselfOff) {
  Build();
  controller->PlayGame();
  engine.Step();
  // Checked first, so that the height of -13.5 set below is sure to be under the screen.
  EXPECT_FLOAT_EQ(Config::Screen::worldYBottom, -13);
  bird->GetTransform().SetPosition({-3, -13.5f, 0});
  engine.Step();
  EXPECT_FALSE(bird->GetGameObject().ActiveSelf());
}

TEST_F(BirdTest, StoppingTheRoundFreezesTheBird) {
  Build();
  controller->PlayGame();
  engine.StepFrames(3);
  controller->StopGamePlaying();
  // Stopping is not dying: the body leaves the simulation and keeps its place, and the bird stays
  // alive.
  EXPECT_FALSE(Body().IsSimulated());
  const Vector3 at = bird->GetTransform().GetPosition();
  engine.StepFrames(10);
  EXPECT_EQ(bird->GetTransform().GetPosition(), at);
  EXPECT_FALSE(bird->IsDead());
}

// Adds a finish line to the bird scene. Cross expects a running round with the bird still near its
// start, where the trigger is laid.
class FinishTest : public BirdTest {
 protected:
  void Cross() {
    MakeTrigger(Tags::Finish, {-3, 3}, {3, 3});
    engine.StepFrames(2);
  }
};

TEST_F(FinishTest, TheClassicFinishKeepsTheBestScoreAndStopsAndHandsOffAfterOneAndAHalfSeconds) {
  Build();
  std::vector<std::pair<Enums::GameTaskType, std::string>> reports;
  PlayerHooks::sendPartnerEvent = [&](Enums::GameTaskType type, const std::string& id) {
    reports.emplace_back(type, id);
  };
  controller->PlayGame();
  score->SetScore(12);
  Cross();
  ASSERT_TRUE(bird->finished);
  EXPECT_EQ(Profile()._BestPipeScoreOG, 12);
  EXPECT_EQ(Played("finish"), 1);
  // With its collider off, the bird can no longer hit a pipe or cross the line twice during the
  // flight out.
  EXPECT_FALSE(bird->GetComponent<Collider2D>()->IsEnabled());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].first, Enums::GameTaskType::CrossFinishLine);
  EXPECT_EQ(reports[0].second, "8361-hefv-ovmr-5112589751986");
  // Taps no longer flap; the bird flaps by itself every 0.45 s after 0.15 s.
  const int flapsBefore = Played("flap");
  Tap();
  engine.Step();
  EXPECT_EQ(Played("flap"), flapsBefore);
  // The automatic flaps come about 0.15, 0.6 and 1.05 seconds after the line, which makes three;
  // the next would be due at 1.5.
  engine.StepSeconds(1.2);
  EXPECT_EQ(Played("flap"), flapsBefore + 3);
  EXPECT_TRUE(controller->IsGamePlaying());
  EXPECT_TRUE(handOffs.empty());
  // Brings the time since the line to about 1.6 seconds, just past the delay of one and a half.
  engine.StepSeconds(0.35);
  EXPECT_FALSE(controller->IsGamePlaying());
  EXPECT_EQ(handOffs, std::vector<bool>{true});
  engine.StepSeconds(1.5);
  EXPECT_FALSE(bird->GetGameObject().ActiveSelf());
  // The repeating flap must be cancelled too, or it would go on being called for a bird that is
  // switched off.
  EXPECT_FALSE(bird->IsInvoking("Flap"));
  // A finish is not a death, so neither death counter moves.
  EXPECT_EQ(GameConstants::totalDeaths, 0);
  EXPECT_EQ(GameConstants::ClassicMode::deathCount, 0);
}

TEST_F(FinishTest, AQuestFinishCompletesTheLevelAtOnceAndEveryThirdShowsAnAdvert) {
  Build(Enums::GameTypes::Original);
  int adverts = 0;
  RoundHooks::showAd = [&] { ++adverts; };
  // Starting at 1, the first finish only raises the counter to 2. The second is the third in the
  // cycle: it shows the advert and sets the counter back to 0.
  GameConstants::adsLevelComplete = 1;
  controller->PlayGame();
  Cross();
  EXPECT_TRUE(GameConstants::QuestMode::currentLevelCompleted);
  // A quest finish hands off within the two frames of Cross, without the classic delay, and the
  // round keeps running.
  EXPECT_EQ(handOffs, std::vector<bool>{true});
  EXPECT_EQ(GameConstants::adsLevelComplete, 2);
  EXPECT_EQ(adverts, 0);
  EXPECT_TRUE(controller->IsGamePlaying());
  GameConstants::adsLevelComplete = 2;
  // Crossing sets this flag and switches the collider off; both are undone by hand so that the
  // same bird can finish again.
  bird->finished = false;
  bird->GetComponent<Collider2D>()->SetEnabled(true);
  Cross();
  EXPECT_EQ(adverts, 1);
  EXPECT_EQ(GameConstants::adsLevelComplete, 0);
}

TEST_F(FinishTest, TheFinishDelaysDieWithADestroyedBird) {
  Build();
  controller->PlayGame();
  Cross();
  engine.StepSeconds(0.5);
  // Destroyed half a second into the delay, the bird must take its pending stop and hand-off with
  // it; three more seconds would be ample for either to show.
  engine.Destroy(&bird->GetGameObject());
  engine.StepSeconds(3);
  EXPECT_TRUE(handOffs.empty());
  EXPECT_TRUE(controller->IsGamePlaying());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace tuvari::test
