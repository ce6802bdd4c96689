/*
 * Drives a round controller through play, stop, death and the delayed branch after a death, in
 * scenes loaded by a real engine. ControllerTest swaps the outgoing hooks for counters, so its
 * tests see what a branch asks for without a scene change; HandOffTest leaves the hooks alone and
 * checks which scene ends up active. Death counters, level state, hooks and the controller's
 * events are static and outlast a scene. A new controller empties the events, so handlers are
 * added after the scene is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "foundation/scene_loader.h"
#include "foundation/service_root.h"
#include "gameplay/cheats.h"
#include "gameplay/instant_start.h"
#include "gameplay/round_hand_off.h"
#include "tests/gameplay/round_fixture.h"

namespace tuvari::test {
namespace {

// A scene with a round controller of the given type; hand-offs, adverts,
// promotions and rank-up screens are recorded.
class ControllerTest : public RoundTest {
 protected:
  // Calling this again in one test loads the scene anew and repoints controller, so a pointer
  // copied earlier no longer refers to the current round.
  void Build(Enums::GameTypes type = Enums::GameTypes::RealOG, const std::string& name = "Trophy") {
    Load(name, [this, type] {
      MakeCamera();
      controller = MakeController(type);
    });
  }
  // Overwrites all three hooks at once, so a test that wants a different one sets it after this
  // call.
  void RecordHooks() {
    RoundHooks::showRewardWindow = [this](bool isWin) { handOffs.push_back(isWin); };
    RoundHooks::showAd = [this] { ++adverts; };
    RoundHooks::showRankUpScreen = [this] { ++rankUpScreens; };
  }
  // One death with its branch run.
  void DieOnce() {
    // Needs a built controller. The branch is due 1 s after the death and the 1.05 s step just
    // passes it, so the next call can start a fresh round on the same controller.
    controller->PlayGame();
    controller->GameOver(Enums::DeathType::Fall, 1);
    engine.StepSeconds(1.05);
  }

  // Not owned: the object belongs to the loaded scene and is replaced with it. Null until a scene
  // has been built.
  GameController* controller = nullptr;
  // One entry for each hand-off, holding its isWin flag, so {false} means exactly one hand-off
  // that was not marked as a win.
  std::vector<bool> handOffs;
  int adverts = 0;
  int rankUpScreens = 0;
};

TEST_F(ControllerTest, CreatingAControllerMakesItTheInstanceAndDropsEveryHandler) {
  Build();
  int calls = 0;
  GameController::OnPlay.Add([&] { ++calls; });
  GameController::OnStop.Add([&] { ++calls; });
  GameController::OnRestart.Add([&] { ++calls; });
  GameController::OnDeath.Add([&](Enums::DeathType) { ++calls; });
  EXPECT_EQ(GameController::inst.Get(), controller);
  EXPECT_FLOAT_EQ(Config::Screen::worldYTop, 19);
  EXPECT_FLOAT_EQ(Config::Screen::worldXLeft, -9);

  Build();  // the scene again: a new controller
  EXPECT_NE(GameController::inst.Get(), nullptr);
  EXPECT_TRUE(GameController::OnPlay.IsEmpty());
  EXPECT_TRUE(GameController::OnStop.IsEmpty());
  EXPECT_TRUE(GameController::OnRestart.IsEmpty());
  EXPECT_TRUE(GameController::OnDeath.IsEmpty());
  // Had one of the four handlers outlived the rebuild, raising play, stop and death through the
  // new controller would push calls above 0.
  controller->PlayGame();
  controller->StopGamePlaying();
  controller->GameOver(Enums::DeathType::Basic, 1);
  EXPECT_EQ(calls, 0);
}

TEST_F(ControllerTest, ALeftSceneLeavesNoInstance) {
  Build();
  engine.Scenes().AddToBuild("Empty", [](Engine&) {});
  engine.Scenes().LoadScene("Empty");
  // The requested scene takes over during the step; before it the old controller would still be
  // the instance.
  engine.Step();
  EXPECT_FALSE(GameController::inst);
  // The static query has to answer without an instance, because callers may ask between rounds.
  EXPECT_FALSE(GameController::RoundIsPlaying());
}

TEST_F(ControllerTest, PlayActivatesTheBirdAndItsOwnPlayRunsInTheSameRaise) {
  Original::Player* bird = nullptr;
  Load("Trophy", [&] {
    MakeCamera();
    controller = MakeController(Enums::GameTypes::RealOG);
    bird = MakeBird(controller);
    // Switched off while the scene is built, so only PlayGame can wake it.
    bird->GetGameObject().SetActive(false);
  });
  int played = 0;
  GameController::OnPlay.Add([&] { ++played; });
  controller->PlayGame();
  EXPECT_TRUE(controller->IsGamePlaying());
  EXPECT_TRUE(bird->GetGameObject().ActiveSelf());
  // The dynamic body is the trace of the bird's own play. No frame is stepped in between, so
  // waking the bird and running its play both happen inside PlayGame.
  EXPECT_EQ(bird->GetComponent<Rigidbody2D>()->GetBodyType(), RigidbodyType2D::Dynamic);
  EXPECT_EQ(played, 1);
  int stopped = 0;
  GameController::OnStop.Add([&] { ++stopped; });
  controller->StopGamePlaying();
  EXPECT_FALSE(controller->IsGamePlaying());
  EXPECT_EQ(stopped, 1);
}

TEST_F(ControllerTest, TwoDeathsInARowRaiseTwoDeathEventsAndOneBranch) {
  Build();
  RecordHooks();
  int deaths = 0;
  GameController::OnDeath.Add([&](Enums::DeathType) { ++deaths; });
  controller->PlayGame();
  controller->GameOver(Enums::DeathType::Fall, 1);
  // Comes while the first death's 1 s delay is still running: listeners hear it, but no second
  // branch is queued, so the hand-off and the death count stay at one.
  controller->GameOver(Enums::DeathType::Fall, 1);
  EXPECT_EQ(deaths, 2);
  engine.StepSeconds(2);
  EXPECT_EQ(handOffs.size(), 1u);
  EXPECT_EQ(GameConstants::ClassicMode::deathCount, 1);
}

TEST_F(ControllerTest, DeathWhileNotPlayingSchedulesNothing) {
  Build();
  RecordHooks();
  // Both ways into a death are tried without PlayGame. The 2 s wait outlasts both delays, 1 s and
  // 0.5 s, so a branch scheduled by either would have shown up in the counters.
  controller->Death(1);
  controller->GameOver(Enums::DeathType::Fall, 0.5f);
  engine.StepSeconds(2);
  EXPECT_TRUE(handOffs.empty());
  EXPECT_EQ(GameConstants::adsDeathCounter, 0);
}

TEST_F(ControllerTest, TheBranchWaitsItsDelayOnRealTime) {
  Build();
  RecordHooks();
  controller->PlayGame();
  // With game time frozen the branch can only arrive on real time: nothing after 1.9 s of the 2 s
  // delay, one hand-off after 2.1 s.
  Time::SetTimeScale(0);
  controller->GameOver(Enums::DeathType::Fall, 2);
  engine.StepSeconds(1.9);
  EXPECT_TRUE(handOffs.empty());
  engine.StepSeconds(0.2);
  EXPECT_EQ(handOffs.size(), 1u);
}

// The player left within the delay: the branch still counts and promotes with
// the death's score, once, and leads nowhere but to a rank-up screen.
TEST_F(ControllerTest, TheBranchOfALeftSceneCountsAndPromotesButHandsNothingOff) {
  // rise makes the promotion hook set rankJumped; screenHook false removes the rank-up screen
  // hook; rankUpScreens is the number of screens expected.
  struct Case {
    Enums::GameTypes type;
    bool rise;
    bool screenHook;
    int rankUpScreens;
  };
  const Case cases[] = {
      {Enums::GameTypes::RealOG, false, true, 0},
      {Enums::GameTypes::RealOG, true, true, 1},
      {Enums::GameTypes::RealOG, true, false, 0},  // no stand-in hand-off either
      {Enums::GameTypes::Original, false, true, 0},
  };
  engine.Scenes().AddToBuild("Empty", [](Engine&) {});
  // Captured by reference below because the scene is registered once but built for each case, and
  // the builder has to see that case's type. It must stay alive as long as the scene can be built.
  Enums::GameTypes type = Enums::GameTypes::RealOG;
  engine.Scenes().AddToBuild("Round", [this, &type](Engine&) {
    MakeCamera();
    controller = MakeController(type);
    // The score the promotion must still receive, although this component's scene is gone before
    // the branch runs.
    engine.CreateObject("Score")->AddComponent<ScoreController>()->score = 11;
  });
  for (const Case& c : cases) {
    // The counters are static and survive the scene load, so each case would otherwise start with
    // the deaths of the one before.
    GameConstants::ResetToStartValues();
    handOffs.clear();
    rankUpScreens = 0;
    type = c.type;
    engine.Scenes().LoadScene("Round");
    engine.Step();
    // Also puts the screen hook back after the case that removed it.
    RecordHooks();
    if (!c.screenHook) RoundHooks::showRankUpScreen = nullptr;
    std::vector<int> promoted;
    // Reports the rise through rankJumped alone and returns false each time, so the screen
    // expected in the second case follows from the flag and not from the return value.
    RoundHooks::promoteToNextRank = [&](int score) {
      promoted.push_back(score);
      GameConstants::ClassicMode::rankJumped = c.rise;
      return false;
    };
    controller->PlayGame();
    controller->GameOver(Enums::DeathType::Fall, 1);
    // The scene is left 0.3 s into the 1 s delay; the 2 s step afterwards covers the remaining 0.7
    // s.
    engine.StepSeconds(0.3);
    engine.Scenes().LoadScene("Empty");
    engine.StepSeconds(2);
    const bool classic = c.type == Enums::GameTypes::RealOG;
    const std::string label = std::string(NameOf(c.type)) + (c.rise ? " rise" : "") + (c.screenHook ? "" : " no screen");
    // Only the classic death promotes, and a list with a single 11 also rules out a second
    // promotion.
    EXPECT_EQ(promoted, classic ? std::vector<int>{11} : std::vector<int>{}) << label;
    EXPECT_EQ(GameConstants::ClassicMode::deathCount, classic ? 1 : 0) << label;
    EXPECT_EQ(GameConstants::QuestMode::deathCount, classic ? 0 : 1) << label;
    EXPECT_EQ(GameConstants::adsDeathCounter, 1) << label;
    EXPECT_EQ(rankUpScreens, c.rankUpScreens) << label;
    EXPECT_TRUE(handOffs.empty()) << label;
    // The flag is cleared even when no screen was shown; left set, it would carry over into the
    // next round.
    EXPECT_FALSE(GameConstants::ClassicMode::rankJumped) << label;
  }
}

TEST_F(ControllerTest, EverySeventhDeathShowsAnAdvertAcrossRoundsAndModes) {
  Build();
  RecordHooks();
  // Six deaths stop one short of the advert. The seventh happens in another scene and mode, which
  // shows that the counter belongs to neither; it then restarts from 0, so seven more deaths are
  // needed for the second advert.
  for (int death = 1; death <= 6; ++death) DieOnce();
  EXPECT_EQ(adverts, 0);
  EXPECT_EQ(GameConstants::adsDeathCounter, 6);
  Build(Enums::GameTypes::Original, "OG");
  DieOnce();
  EXPECT_EQ(adverts, 1);
  EXPECT_EQ(GameConstants::adsDeathCounter, 0);
  for (int death = 1; death <= 7; ++death) DieOnce();
  EXPECT_EQ(adverts, 2);
}

TEST_F(ControllerTest, WithoutAnAdvertServiceTheAdvertIsALoggedStandIn) {
  Build();
  RoundHooks::showRewardWindow = [](bool) {};
  // Six deaths already counted make the next one the seventh.
  GameConstants::adsDeathCounter = 6;
  DieOnce();
  EXPECT_TRUE(Logged(RoundHooks::kAdStandInLine));
}

TEST_F(ControllerTest, AClassicDeathWithARankRiseShowsTheRankUpScreenAndClearsBothFlags) {
  Build();
  RecordHooks();
  RoundHooks::promoteToNextRank = [](int) {
    GameConstants::ClassicMode::rankJumped = true;
    return true;
  };
  DieOnce();
  EXPECT_EQ(rankUpScreens, 1);
  EXPECT_TRUE(handOffs.empty());
  EXPECT_FALSE(GameConstants::ClassicMode::rankJumped);
  EXPECT_FALSE(GameConstants::ClassicMode::tierJumped);

  // The same controller dies again without a rise. The screen count stays at 1 and the ordinary
  // hand-off runs, so nothing of the first rise was left behind.
  RoundHooks::promoteToNextRank = [](int) { return false; };
  DieOnce();
  EXPECT_EQ(rankUpScreens, 1);
  EXPECT_EQ(handOffs, std::vector<bool>{false});
}

TEST_F(ControllerTest, AQuestDeathCountsForTheLevelAndHandsOff) {
  Build(Enums::GameTypes::Original, "OG");
  RecordHooks();
  RoundHooks::promoteToNextRank = [](int) {
    // Reaching this hook at all fails the test.
    ADD_FAILURE() << "quest deaths promote nothing";
    return false;
  };
  DieOnce();
  EXPECT_EQ(GameConstants::QuestMode::deathCount, 1);
  EXPECT_EQ(GameConstants::ClassicMode::deathCount, 0);
  EXPECT_EQ(handOffs, std::vector<bool>{false});
}

TEST_F(ControllerTest, InstantStartZeroesTheScoreAndPlays) {
  ScoreController* score = nullptr;
  Load("Trophy", [&] {
    MakeCamera();
    controller = MakeController(Enums::GameTypes::RealOG);
    score = engine.CreateObject("Score")->AddComponent<ScoreController>();
    // Any score but 0 would do; it makes the reset visible. The test never calls PlayGame, so the
    // InstantStart component has to begin the round.
    score->score = 7;
    engine.CreateObject("InstantStart")->AddComponent<InstantStart>()->instantStart = true;
  });
  engine.Step();
  EXPECT_TRUE(controller->IsGamePlaying());
  EXPECT_EQ(score->score, 0);
}

TEST_F(ControllerTest, TheDeveloperWinEndsAClassicRoundAfterOneAndAHalfSeconds) {
  Build();
  RecordHooks();
  int trophies = 0;
  RoundHooks::showTrophyEarnings = [&] { ++trophies; };
  ScoreController* score = engine.CreateObject("Score")->AddComponent<ScoreController>();
  score->score = 30;
  Cheats* cheats = engine.CreateObject("Cheats")->AddComponent<Cheats>();
  controller->PlayGame();
  cheats->WinGame();
  // The best score is written at the moment of the win, while the round itself runs on: still
  // playing after 1.4 s, ended after 1.6 s, around the 1.5 s delay.
  EXPECT_EQ(Profile()._BestPipeScoreOG, 30);
  engine.StepSeconds(1.4);
  EXPECT_TRUE(controller->IsGamePlaying());
  engine.StepSeconds(0.2);
  EXPECT_FALSE(controller->IsGamePlaying());
  // The classic win ends in the trophy earnings instead of a hand-off.
  EXPECT_EQ(trophies, 1);
  EXPECT_TRUE(handOffs.empty());
}

TEST_F(ControllerTest, TheDeveloperWinOfAQuestLevelEndsTheRoundInTwoSeconds) {
  Build(Enums::GameTypes::Original, "OG");
  RecordHooks();
  Cheats* cheats = engine.CreateObject("Cheats")->AddComponent<Cheats>();
  controller->PlayGame();
  cheats->WinGame();
  EXPECT_TRUE(GameConstants::QuestMode::currentLevelCompleted);
  // Unlike the classic win, the round stops at once and only the hand-off waits. It carries false
  // even here; the win is recorded in currentLevelCompleted.
  EXPECT_FALSE(controller->IsGamePlaying());
  engine.StepSeconds(2.1);
  EXPECT_EQ(handOffs, std::vector<bool>{false});
}

// The stand-in hand-off, with the game scenes registered by name.
class HandOffTest : public ControllerTest {
 protected:
  // Each builder adds to builds, because a reload of the active scene leaves its name unchanged
  // and could not be told from no load at all.
  void SetUp() override {
    for (const char* name : {"Home", "Trophy", "OG", "Retro", "Forest", "SteamPunk", "Cactus"}) {
      const bool classic = std::string(name) == "Trophy";
      engine.Scenes().AddToBuild(name, [this, classic](Engine&) {
        MakeCamera();
        MakeController(classic ? Enums::GameTypes::RealOG : Enums::GameTypes::Original);
        ++builds;
      });
    }
  }
  std::string Active() { return engine.Scenes().GetActiveScene().GetName(); }
  // The load takes effect in the step. The builders do not store their controller, so it is
  // fetched from the static instance afterwards.
  void Enter(const std::string& name) {
    engine.Scenes().LoadScene(name);
    engine.Step();
    controller = GameController::inst.Get();
  }
  int builds = 0;
};

TEST_F(HandOffTest, AClassicDeathReloadsTheClassicScene) {
  Enter("Trophy");
  DieOnce();
  engine.Step();
  EXPECT_EQ(Active(), "Trophy");
  EXPECT_EQ(builds, 2);
}

TEST_F(HandOffTest, WithTheServiceRootsSceneLoaderTheSceneChangesThroughIt) {
  GameObject* root = engine.CreateObject("Services");
  SceneLoader* loader = root->AddComponent<SceneLoader>();
  root->AddComponent<Context>()->sceneLoader = loader;
  // Entering the scene would otherwise destroy the service root together with its loader.
  engine.DontDestroyOnLoad(root);
  Enter("Trophy");
  DieOnce();
  engine.StepFrames(3);  // the loader loads asynchronously
  EXPECT_EQ(Active(), "Trophy");
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(loader->LastLoadedScene(), "Trophy");
}

TEST_F(HandOffTest, AQuestDeathReloadsTheCurrentWorldAtTheSameLevel) {
  GameConstants::QuestMode::currentWorld = Enums::Theme::Forest;
  GameConstants::QuestMode::currentLevel = GameConstants::QuestMode::WorldLevels::level3;
  Enter("Forest");
  DieOnce();
  engine.Step();
  EXPECT_EQ(Active(), "Forest");
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(GameConstants::QuestMode::currentLevel, GameConstants::QuestMode::WorldLevels::level3);
}

TEST_F(HandOffTest, AWonQuestLevelAdvancesTheLevelAndPushesTheProfile) {
  int pushes = 0;
  RoundHooks::sendMetadata = [&] { ++pushes; };
  GameConstants::QuestMode::currentWorld = Enums::Theme::Retro;
  GameConstants::QuestMode::currentLevel = GameConstants::QuestMode::WorldLevels::level3;
  // A count other than 0, so that the reset by the win can be seen.
  GameConstants::QuestMode::deathCount = 4;
  Enter("Retro");
  controller->PlayGame();
  // Stands in for finishing the level; the hand-off is then called directly, with no death and no
  // delay.
  GameConstants::QuestMode::currentLevelCompleted = true;
  RoundHandOff::ShowRewardWindow(true);
  engine.Step();
  EXPECT_EQ(Active(), "Retro");
  EXPECT_EQ(GameConstants::QuestMode::currentLevel, GameConstants::QuestMode::WorldLevels::level4);
  EXPECT_EQ(GameConstants::QuestMode::deathCount, 0);
  EXPECT_FALSE(GameConstants::QuestMode::currentLevelCompleted);
  // The profile reads 3 while the current level has moved on from level3 to level4.
  EXPECT_EQ(Profile()._GameLevel, 3);
  EXPECT_EQ(pushes, 1);
}

TEST_F(HandOffTest, TheLastLevelOfAWorldReturnsHomeOneSecondOfGameTimeLater) {
  GameConstants::QuestMode::currentWorld = Enums::Theme::Cactus;
  GameConstants::QuestMode::currentLevel = GameConstants::QuestMode::WorldLevels::level5;
  Enter("Cactus");
  controller->PlayGame();
  GameConstants::QuestMode::currentLevelCompleted = true;
  RoundHandOff::ShowRewardWindow(true);
  // The world's completion and the move to the next world are recorded at once; only the load of
  // the home scene waits.
  EXPECT_TRUE(GameConstants::worldComplete);
  EXPECT_EQ(GameConstants::QuestMode::currentWorld, Enums::Theme::OG);
  // This wait runs on game time, unlike the death branch: two frozen seconds leave the scene as it
  // is, then 1.05 s at normal speed pass the one second.
  Time::SetTimeScale(0);
  engine.StepSeconds(2);
  EXPECT_EQ(Active(), "Cactus");
  Time::SetTimeScale(1);
  engine.StepSeconds(1.05);
  EXPECT_EQ(Active(), "Home");
}

}  // namespace
}  // namespace tuvari::test
