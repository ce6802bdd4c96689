/*
 * Checks the score display and its statistics, the feather pickup, the spare score display and
 * several small components on or near the bird. ScoreTest builds a scene whose ScoreController
 * draws digit images under two containers, and reads the result back as sprite names. Score
 * changes show in the containers at once, while the tests step a few frames before they read
 * statistics. Tests that need a bird load their own scene and leave the two containers unset.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/bird_props.h"
#include "gameplay/game_feather.h"
#include "gameplay/gameover_score_controller.h"
#include "player/preference_keys.h"
#include "tests/gameplay/round_fixture.h"

namespace tuvari::test {
namespace {

class ScoreTest : public RoundTest {
 protected:
  // The game type decides which pipe counters apply and which digit sprites are chosen, so tests
  // of another mode pass their own.
  void Build(Enums::GameTypes type = Enums::GameTypes::RealOG) {
    Load("Trophy", [this, type] {
      MakeCamera();
      controller = MakeController(type);
      GameObject* holder = engine.CreateObject("Score");
      score = holder->AddComponent<ScoreController>();
      container = engine.CreateObject("Digits");
      leaderboard = engine.CreateObject("Leaderboard");
      score->_ScoreContainer = container;
      score->_ScoreContainerLeaderboard = leaderboard;
      score->digitPrefab = DigitTemplate();
      // Index and digit must match, as a digit's value is used to pick its default sprite.
      for (int d = 0; d < 10; ++d) score->defaultSprs[static_cast<size_t>(d)] = SpriteLibrary::Digit(d);
    });
  }
  // A destroyed child can still be listed under its parent, so children are filtered by IsAlive.
  // Without that, two redraws in a row would seem to leave the old digits behind.
  static std::vector<GameObject*> Live(GameObject* parent) {
    std::vector<GameObject*> out;
    for (const auto& child : parent->Children())
      if (child->IsAlive()) out.push_back(child.get());
    return out;
  }
  // Returns the sprite names in child order, which is reading order: a score of 10 gives digit_1,
  // then digit_0. A digit without a sprite gives an empty name, so it still counts.
  std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (GameObject* digit : Live(container)) {
      const SpriteRef& sprite = digit->GetComponent<Image>()->GetSprite();
      names.push_back(sprite ? sprite->name : "");
    }
    return names;
  }

  GameController* controller = nullptr;
  ScoreController* score = nullptr;
  GameObject* container = nullptr;
  GameObject* leaderboard = nullptr;
};

TEST_F(ScoreTest, EachRedrawShowsOneDigitPerDecimalDigitUnderEachContainer) {
  Build();
  engine.Step();
  // A score of zero is drawn as one digit, not as an empty display.
  EXPECT_EQ(Shown(), std::vector<std::string>{"digit_0"});
  score->SetScore(10);
  // Setting the same score twice must replace the digits and not add to them.
  score->SetScore(10);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"digit_1", "digit_0"}));
  EXPECT_EQ(Live(leaderboard).size(), 2u);
  // Two digits under each of two containers make four tracked objects.
  EXPECT_EQ(score->digitObjects.size(), 4u);
  score->ResetScoreToZero();
  EXPECT_EQ(Shown(), std::vector<std::string>{"digit_0"});
  EXPECT_EQ(Live(leaderboard).size(), 1u);
}

TEST_F(ScoreTest, TheSceneTypesDigitSpritesWinAndMissingOnesFallBackToTheDefaults) {
  Build();
  ScoreController::GameTypeSprite classic;
  classic.gameType = Enums::GameTypes::RealOG;
  // A set may be shorter than ten sprites. In 102 the 1 and the 0 come from this list as gem and
  // star, and the 2 lies beyond its end and comes from the defaults.
  classic.sprites = {SpriteLibrary::Get("star"), SpriteLibrary::Get("gem")};  // digits 0 and 1 only
  ScoreController::GameTypeSprite quest;
  quest.gameType = Enums::GameTypes::Original;
  quest.sprites.assign(10, SpriteLibrary::Get("egg"));
  // The set for the other game type stands first, so a lookup that took the first entry instead of
  // matching the type would show eggs.
  score->gameTypeSprites = {quest, classic};
  score->SetScore(102);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"gem", "star", "digit_2"}));
  // With no set for the scene's type the defaults serve every digit.
  score->gameTypeSprites = {quest};
  score->SetScore(7);
  EXPECT_EQ(Shown(), std::vector<std::string>{"digit_7"});
  // Values outside 0 to 9 have no sprite, and the lookup must answer null instead of reading past
  // the array.
  EXPECT_EQ(score->GetDigitSprite(10), nullptr);
  EXPECT_EQ(score->GetDigitSprite(-1), nullptr);
}

TEST_F(ScoreTest, APassedPipeCountsItsStatisticsForTheGameType) {
  Build();
  // The argument is added to the score, so two calls give 2.
  score->UpdateScore(1);
  score->UpdateScore(1);
  EXPECT_EQ(score->GetScore(), 2);
  EXPECT_EQ(GameConstants::totalPipesPassed, 2);
  EXPECT_EQ(GameConstants::ClassicMode::totalPipesPassedOG, 2);
  // The constants above change at once, whereas the statistics are given some frames to arrive.
  engine.StepFrames(3);
  EXPECT_EQ(Stat(StatType::TotalPipesPassed), 2);
  EXPECT_EQ(Stat(StatType::TotalPipesPassedOG), 2);
  // The run's score is also reachable through the player hooks and must agree with the controller.
  EXPECT_EQ(PlayerHooks::RunScore(), 2);
}

// Pipe totals, their statistics and the feathers picked up, stored at
// INT_MAX, stay there through a passed pipe and a feather.
TEST_F(ScoreTest, CountsAtTheIntLimitStayThere) {
  Build();
  // Called after Build, so that the limits stand in the loaded state when the next pipe is
  // counted.
  CountsAtTheIntLimit({PreferenceKeys::totalPipesPassed, PreferenceKeys::totalPipesPassedOG},
                      {StatType::TotalPipesPassed, StatType::TotalPipesPassedOG});
  Profile()._CollectedFeathers = kIntLimit;
  // A plain increment at the limit would overflow int, which C++ leaves undefined, so each of
  // these counts has to stop there.
  score->UpdateScore(1);
  score->UpdateFeather();
  engine.StepFrames(3);
  EXPECT_EQ(GameConstants::totalPipesPassed, kIntLimit);
  EXPECT_EQ(GameConstants::ClassicMode::totalPipesPassedOG, kIntLimit);
  EXPECT_EQ(Profile()._CollectedFeathers, kIntLimit);
  EXPECT_EQ(Stat(StatType::TotalPipesPassed), kIntLimit);
  EXPECT_EQ(Stat(StatType::TotalPipesPassedOG), kIntLimit);
  App::SaveAllData();
  // The stored values are read back under their prefixed keys, to show that saving keeps the limit
  // too.
  for (std::string_view key : {PreferenceKeys::totalPipesPassed, PreferenceKeys::totalPipesPassedOG})
    EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::Prefixed(key)), kIntLimit) << key;
}

TEST_F(ScoreTest, AQuestPipeCountsNoClassicPipes) {
  Build(Enums::GameTypes::Original);
  score->UpdateScore(1);
  engine.StepFrames(3);
  // A pipe in this mode raises the general total and leaves both the classic statistic and its
  // constant at zero.
  EXPECT_EQ(Stat(StatType::TotalPipesPassed), 1);
  EXPECT_EQ(Stat(StatType::TotalPipesPassedOG), 0);
  EXPECT_EQ(GameConstants::ClassicMode::totalPipesPassedOG, 0);
}

// One row of the table: an upgrade level, a step within it and the statistic expected to grow.
struct UpgradePipeCase {
  int level;
  int step;
  StatType counted;  // TotalPipesPassed when no task counter applies
};

class UpgradePipes : public ScoreTest, public ::testing::WithParamInterface<UpgradePipeCase> {};

TEST_P(UpgradePipes, TheTaskCounterOfTheExactUpgradeStepCounts) {
  Build();
  // The level and step are set after Build and still take effect, because they are read when a
  // pipe is passed.
  Profile()._IdleUpgradeLevel = GetParam().level;
  Profile()._IdleUpgradePos = GetParam().step;
  score->UpdateScore(1);
  engine.StepFrames(3);
  for (StatType type :
       {StatType::PipesUpgradeTask, StatType::Pipes500Coins, StatType::Pipes1000Feathers, StatType::Pipes2000Guitar})
    EXPECT_EQ(Stat(type), type == GetParam().counted ? 1 : 0) << NameOf(type);
}

// Four rows hit a task exactly. The last two are one step off, 1/2 beside 1/3 and 3/1 beside 3/0,
// and must count for no task.
INSTANTIATE_TEST_SUITE_P(Steps, UpgradePipes,
                         ::testing::Values(UpgradePipeCase{1, 3, StatType::PipesUpgradeTask},
                                           UpgradePipeCase{3, 0, StatType::Pipes500Coins},
                                           UpgradePipeCase{4, 2, StatType::Pipes1000Feathers},
                                           UpgradePipeCase{6, 1, StatType::Pipes2000Guitar},
                                           UpgradePipeCase{1, 2, StatType::TotalPipesPassed},
                                           UpgradePipeCase{3, 1, StatType::TotalPipesPassed}));

TEST_F(ScoreTest, ALivingBirdPicksUpAFeatherAndADeadOneLeavesIt) {
  Original::Player* bird = nullptr;
  GameObject* text = nullptr;
  GameFeather* feather = nullptr;
  Load("OG", [&] {
    MakeCamera();
    controller = MakeController(Enums::GameTypes::Original);
    score = engine.CreateObject("Score")->AddComponent<ScoreController>();
    bird = MakeBird(controller);
    text = &CreateUiObject(engine, "FeatherText", nullptr);
    text->AddComponent<Text>();
    // Hidden at first, so that the later check proves the pickup switched it on.
    text->SetActive(false);
  });
  controller->PlayGame();
  // Leaves the bird dead at its starting point while physics goes on, so the trigger still touches
  // it.
  controller->GameOver(Enums::DeathType::Fall, 1);
  // Placed at (-3, 3), where the bird starts, so the two overlap without any flying.
  GameObject* pickup = MakeTrigger("Feather", {-3, 3}, {2, 2});
  feather = pickup->AddComponent<GameFeather>();
  feather->_Text = text;
  engine.StepFrames(2);
  EXPECT_TRUE(pickup->ActiveSelf());
  EXPECT_FALSE(score->GotFeather());

  // The flag is cleared by hand and the trigger is made anew, which gives a fresh contact instead
  // of one that began while the bird was dead.
  bird->_Dead = false;
  engine.Destroy(pickup);
  pickup = MakeTrigger("Feather", {-3, 3}, {2, 2});
  pickup->AddComponent<GameFeather>()->_Text = text;
  engine.StepFrames(2);
  EXPECT_FALSE(pickup->ActiveSelf());
  EXPECT_TRUE(text->ActiveSelf());
  EXPECT_EQ(text->GetComponent<Text>()->GetText(), "+ <sprite=0>");
  EXPECT_TRUE(score->GotFeather());
  EXPECT_EQ(Profile()._CollectedFeathers, 1);
  EXPECT_EQ(Played("feather"), 1);
  // The pickup counts as collected but does not go into _Feathers.
  EXPECT_EQ(Profile()._Feathers, 0);
}

TEST_F(ScoreTest, TheSpareDisplayShowsNothingForANegativeScore) {
  Build();
  auto* spare = engine.CreateObject("Spare")->AddComponent<GameoverScoreController>();
  GameObject* digits = engine.CreateObject("SpareDigits");
  spare->_ScoreContainer = digits;
  spare->digitPrefab = DigitTemplate();
  for (int d = 0; d < 10; ++d) spare->digitSprites[static_cast<size_t>(d)] = SpriteLibrary::Digit(d);
  // This display redraws on the call itself, so the digits can be checked without a step: 42 + 1
  // shows 4 and 3.
  spare->SetScore(42);
  spare->UpdateScore(1);
  EXPECT_EQ(Live(digits).size(), 2u);
  EXPECT_EQ(Live(digits)[1]->GetComponent<Image>()->GetSprite()->name, "digit_3");
  spare->ResetScoreToNull();
  EXPECT_TRUE(Live(digits).empty());
  // The reset stores -1, unlike the main display's reset to zero, and a negative score has no
  // digits.
  EXPECT_EQ(spare->GetScore(), -1);
}

TEST_F(ScoreTest, PropsCapTheBodysSpeedsAndFollowTheirTargets) {
  Original::Player* bird = nullptr;
  GameObject* follower = nullptr;
  GameObject* stone = nullptr;
  Load("Trophy", [&] {
    MakeCamera();
    controller = MakeController(Enums::GameTypes::RealOG);
    bird = MakeBird(controller);
    bird->GetGameObject().AddComponent<fallspeed>();
    bird->GetGameObject().AddComponent<HorizontalSpeed>();
    follower = engine.CreateObject("Follower");
    // The height of 5 differs from the bird's, so copying y as well as x would be noticed.
    follower->GetTransform().SetPosition({0, 5, 0});
    follower->AddComponent<FollowX>()->_Target = &bird->GetGameObject();
    stone = engine.CreateObject("Stone");
    stone->GetTransform().SetPosition({2, 4, 0});
    stone->AddComponent<Gravestone>();
  });
  EXPECT_FLOAT_EQ(bird->GetComponent<fallspeed>()->maxFallSpeed, 40);
  controller->PlayGame();
  Rigidbody2D& body = *bird->GetComponent<Rigidbody2D>();
  // Both parts exceed their caps, 30 against 10 sideways and 60 against 40 downwards, and must be
  // cut back within a few frames.
  body.SetVelocity({30, -60});
  engine.StepFrames(3);
  EXPECT_LE(body.GetVelocity().x, 10.0f + 1e-3f);
  // Falling speed is negative, so the cap is a lower bound. The slack of 1.6 allows down to -41.6.
  EXPECT_GE(body.GetVelocity().y, -40.0f - 1.6f);
  EXPECT_FLOAT_EQ(follower->GetTransform().GetPosition().x, bird->GetTransform().GetPosition().x);
  EXPECT_FLOAT_EQ(follower->GetTransform().GetPosition().y, 5);
  // The stone was placed at height 4 and has moved itself to its fixed height.
  EXPECT_FLOAT_EQ(stone->GetTransform().GetPosition().y, -9.81f);
  stone->SetActive(false);  // switched off during a round: gone
  // The object counts as dead at once, although its memory can still be read here before the next
  // step.
  EXPECT_FALSE(stone->IsAlive());
}

TEST_F(ScoreTest, EyesFaceTheirTargetAndAKeptChildHoldsItsLookWhileItsParentTilts) {
  GameObject* eye = nullptr;
  GameObject* target = nullptr;
  GameObject* parent = nullptr;
  GameObject* kept = nullptr;
  Load("Trophy", [&] {
    MakeCamera();
    controller = MakeController(Enums::GameTypes::RealOG);
    target = engine.CreateObject("Target");
    target->GetTransform().SetPosition({3, 3, 0});
    eye = engine.CreateObject("Eye");
    // The eye stays at the origin, so the target at (3, 3) lies at 45 degrees. A quarter turn is
    // subtracted because the picture looks up when unrotated, which gives -45.
    eye->AddComponent<EyeMovement>()->target = target;
    parent = engine.CreateObject("Parent");
    kept = engine.CreateObject("Kept", parent);
    kept->GetTransform().SetLocalEulerAngles({0, 0, 10});
    kept->AddComponent<KeepChildRotation>();
  });
  engine.Step();
  EXPECT_NEAR(eye->GetTransform().GetEulerAngles().z, 45 - 90, 1e-3f);
  parent->GetTransform().SetEulerAngles({0, 0, 30});
  engine.Step();
  // The world angle stays at 10 under a parent turned by 30, so the local angle must have become
  // -20.
  EXPECT_NEAR(kept->GetTransform().GetEulerAngles().z, 10, 1e-3f);
}

TEST_F(ScoreTest, TheBirdsRestartHandlerHidesItAtItsStartStill) {
  Original::Player* bird = nullptr;
  Load("Trophy", [&] {
    MakeCamera();
    controller = MakeController(Enums::GameTypes::RealOG);
    bird = MakeBird(controller);
    engine.CreateObject("Ghost")->AddComponent<GhostBird>();
  });
  controller->PlayGame();
  // Gives the bird time to leave its start, so that the position check below means something.
  engine.StepSeconds(0.3);
  GameController::OnRestart.Raise();  // nothing in the game raises it
  EXPECT_FALSE(bird->GetGameObject().ActiveSelf());
  EXPECT_EQ(bird->GetTransform().GetPosition(), Vector3(-3, 3, 0));
  // A static body is not moved by gravity or velocity, which keeps the hidden bird where it was
  // put.
  EXPECT_EQ(bird->GetComponent<Rigidbody2D>()->GetBodyType(), RigidbodyType2D::Static);
  EXPECT_EQ(engine.Find("Ghost"), nullptr);
}

}  // namespace
}  // namespace tuvari::test
