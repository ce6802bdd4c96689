#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/cloud_transition.h"
#include "foundation/scene_loader.h"
#include "foundation/service_root.h"
#include "gameplay/og_pipe_spawner.h"
#include "gameplay/original_pipe_spawner.h"
#include "meta/uni_navigation.h"
#include "tests/scenes/session_fixture.h"

namespace tuvari::test {
namespace {

using Quest = GameConstants::QuestMode;

// The after-run hand-off of the game's own scenes, as the service root's
// after-run controller runs it.
class HandOffSessionTest : public SessionTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LaunchHome());
  }
  SceneLoader& Loader() { return *Context::Instance->GetSceneLoader(); }
  CloudTransition& Clouds() { return *CloudTransition::Instance(); }
  bool CloudsUp() { return Clouds().GetGameObject().ActiveSelf(); }
  // The spawner places the scene's finish pipe next, which is then brought
  // round the bird: its finish line meets the bird at the next physics step.
  void FinishPipeAtTheBird() {
    if (OGPipeSpawner* classic = OGPipeSpawner::inst.Get()) {
      classic->finishLine = classic->spawnIndex;
      classic->Spawn();
    } else if (Original::PipeSpawner* quest = Original::PipeSpawner::inst.Get()) {
      quest->spawnIndex = Quest::CurrentLevelPipes();
      quest->Spawn();
    }
    GameObject* bird = engine.Find("Bird");
    GameObject* finish = engine.Find("FinishPipe");
    ASSERT_TRUE(bird && finish);
    finish->GetTransform().SetPosition(bird->GetTransform().GetPosition());
  }
  // Turns the device sideways (the wrong-orientation panel holds the game clock) or back.
  void TurnSideways(bool sideways) {
    engine.SetScreenSize(sideways ? 960 : 540, sideways ? 540 : 960);
    engine.Step();
  }
};

// A hand-off may only be left out for a change that is really on its way;
// the clouds leaving after the round's own scene has loaded are not one.
TEST_F(HandOffSessionTest, OnlyAChangeUnderWayHoldsTheHandOffBack) {
  struct Case {
    const char* moment;
    std::function<bool()> reach;  // false: the moment never came
    bool handedOff;
  };
  const Case cases[] = {
      {"the clouds leave after the load",
       [this] { return StepUntil([this] { return Clouds().IsUncovering(); }) && !Loader().IsLoading(); }, true},
      {"the clouds come in for the home button",
       [this] { return Settle() && Click("HomeButton") && CloudsUp() && !Clouds().IsShown(); }, false},
      {"the home screen loads behind the clouds",
       [this] { return Settle() && Click("HomeButton") && StepUntil([this] { return Loader().IsLoading(); }); },
       false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(ReachScene("Home")) << c.moment;
    loads.clear();
    ASSERT_TRUE(Press("PlayButton") && Release("PlayButton")) << c.moment;
    ASSERT_TRUE(StepUntil([this] { return ActiveScene() == "Trophy"; })) << c.moment;
    ASSERT_TRUE(c.reach()) << c.moment;
    RoundHooks::ShowRewardWindow(false);  // the round controller's hand-off after a death
    ASSERT_TRUE(StepUntil([this] { return !CloudsUp(); }, 5) && Settle()) << c.moment;
    EXPECT_EQ(Loaded("Trophy"), c.handedOff ? 2 : 1) << c.moment;
    EXPECT_EQ(ActiveScene(), c.handedOff ? "Trophy" : "Home") << c.moment;
    EXPECT_EQ(Logged("the hand-off is left out"), !c.handedOff) << c.moment;
    Log::ClearHistory();
    if (ActiveScene() == "Trophy") {
      ASSERT_TRUE(Click("HomeButton"));
    }
  }
}

TEST_F(HandOffSessionTest, TheClassicFinishReloadsTheRoundWithoutTouchingTheQuest) {
  Quest::currentLevel = Quest::WorldLevels::level3;
  Quest::currentLevelCompleted = true;  // left over; only a quest win moves it on
  Quest::deathCount = 2;
  ASSERT_TRUE(PlayClassic());
  ASSERT_TRUE(Settle());
  App::m_PlayerProfile->_GameLevel = 2;
  FinishPipeAtTheBird();
  engine.StepSeconds(1.4);
  EXPECT_TRUE(GameController::inst->IsGamePlaying()) << "the run stops 1.5 s after the finish";
  EXPECT_EQ(Loaded("Trophy"), 1);
  ASSERT_TRUE(StepUntil([this] { return Loaded("Trophy") == 2; }, 3) && Settle());
  EXPECT_EQ(ActiveScene(), "Trophy");
  EXPECT_EQ(Quest::currentLevel, Quest::WorldLevels::level3);
  EXPECT_TRUE(Quest::currentLevelCompleted);
  EXPECT_EQ(Quest::deathCount, 2);
  EXPECT_EQ(App::m_PlayerProfile->_GameLevel, 2);
  EXPECT_FALSE(Shown(Ui()._Gameplay)) << "the reload's callback hides the overlay";
}

TEST_F(HandOffSessionTest, AfterTheWorldsLastLevelHomeComesOneSecondOfGameTimeLater) {
  Quest::currentLevel = Quest::WorldLevels::level5;
  ASSERT_TRUE(Click("QuestButton"));
  ASSERT_TRUE(ReachScene("OG"));
  FinishPipeAtTheBird();
  ASSERT_TRUE(StepUntil([] { return GameConstants::worldComplete; }, 1));
  EXPECT_EQ(Quest::currentWorld, Enums::Theme::Retro);
  EXPECT_EQ(Quest::currentLevel, Quest::WorldLevels::level1);
  TurnSideways(true);
  ASSERT_TRUE(Shown(Ui()._OrientationWrong));
  engine.StepSeconds(3);
  EXPECT_EQ(ActiveScene(), "OG") << "the wait stands still with the game clock";
  EXPECT_FALSE(CloudsUp());
  TurnSideways(false);
  engine.StepSeconds(0.9);
  EXPECT_FALSE(CloudsUp()) << "home 1 s of game time after the win";
  ASSERT_TRUE(ReachScene("Home", 2));
  EXPECT_EQ(UniNavigation::Instance()->selectedIndex, 3) << "the quest tab, for the next world";
  EXPECT_FALSE(Quest::questMode);
}

}  // namespace
}  // namespace tuvari::test
