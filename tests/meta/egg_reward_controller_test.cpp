/*
 * Checks the controller that holds the rolled egg rewards in a queue, picks the next egg's picture
 * and death cycle, and links the reward window to the restart of the game. Tests build it on a
 * service root whose context carries the configurations, and one engine step must pass before its
 * generator exists. The last two tests leave out the scene loader and the round controller and
 * look for the log line instead.
 */
#include <gtest/gtest.h>

#include "foundation/service_root.h"
#include "meta/authored_configs.h"
#include "meta/configurable_root.h"
#include "meta/egg_reward_controller.h"
#include "meta/egg_reward_window.h"
#include "tests/meta/meta_fixture.h"

namespace tuvari::test {
namespace {

class EggRewardControllerTest : public MetaTest {
 protected:
  // The configuration is a parameter so that a test can pass one without sprites. It is in place
  // before the step below, in which the controller reads it.
  EggRewardController& Controller(std::shared_ptr<const EggRewardsConfig> config = AuthoredEggRewardsConfig()) {
    engine.Build([&] {
      GameObject* root = engine.CreateObject("ServiceRoot");
      auto* context = root->AddComponent<Context>();
      auto* configs = root->AddComponent<ConfigurableRoot>();
      configs->_eggRewardsConfig = std::move(config);
      configs->_playerRankConfig = AuthoredPlayerRankConfig();
      context->_configurableRoot = configs;
      controller = root->AddComponent<EggRewardController>();
      context->_eggRewardController = controller;
    });
    engine.Step();  // start: the generator and the configuration
    return *controller;
  }

  EggRewardController* controller = nullptr;
};

TEST_F(EggRewardControllerTest, AnEmptyQueueGivesNoRewardAndLeavesTheOutputAlone) {
  EggRewardController& c = Controller();
  // The output starts with values a cleared reward would not have, so an overwrite would be
  // noticed.
  RewardGenerator::EggReward reward(7, true);
  EXPECT_EQ(c.RewardsLeft(), 0);
  EXPECT_FALSE(c.TryGiveReward(reward));
  EXPECT_EQ(reward.Feathers, 7);
  EXPECT_TRUE(reward.HaveWheelSpin);
}

TEST_F(EggRewardControllerTest, RewardsAreGivenInRollOrder) {
  EggRewardController& c = Controller();
  ASSERT_TRUE(c._rewardGenerator);
  c._generatedReward = c._rewardGenerator->GenerateRewards(EggRewardController::REWARD_COUNT);
  // A copy is needed because TryGiveReward takes each reward off the queue it comes from.
  std::deque<RewardGenerator::EggReward> rolled = c._generatedReward;
  EXPECT_EQ(c.RewardsLeft(), 6);
  RewardGenerator::EggReward reward(0, false);
  for (const auto& expected : rolled) {
    ASSERT_TRUE(c.TryGiveReward(reward));
    EXPECT_EQ(reward.Feathers, expected.Feathers);
    EXPECT_EQ(reward.HaveWheelSpin, expected.HaveWheelSpin);
  }
  EXPECT_FALSE(c.TryGiveReward(reward));
}

TEST_F(EggRewardControllerTest, TheNextEggPictureAndDeathCycle) {
  PlayerProfile& profile = MakeProfile();
  EggRewardController& c = Controller();
  // The picks are random, so 40 rounds check the ranges: a picture index from 0 to 3 and a death
  // cycle from 2 to 4, both ends included.
  for (int i = 0; i < 40; ++i) {
    c.CreateNewEggData();
    EXPECT_GE(profile._EggImage, 0);
    EXPECT_LT(profile._EggImage, 4);
    EXPECT_GE(profile._DeathCycles, 2);
    EXPECT_LE(profile._DeathCycles, 4);
  }
}

// With no sprites there is no index to pick, so the -1 set here must survive. The death cycle is
// rolled all the same.
TEST_F(EggRewardControllerTest, WithoutEggSpritesThePictureStays) {
  PlayerProfile& profile = MakeProfile();
  profile._EggImage = -1;
  EggRewardController& c = Controller(std::make_shared<EggRewardsConfig>());
  c.CreateNewEggData();
  EXPECT_EQ(profile._EggImage, -1);
  EXPECT_GE(profile._DeathCycles, 2);
  EXPECT_TRUE(Logged("no egg sprites"));
}

// The window outlives one closing, so a listener left on it would restart the game again at a
// later hide.
TEST_F(EggRewardControllerTest, ClosingTheWindowDropsItsRestartListener) {
  EggRewardController& c = Controller();
  EggRewardWindow* window = engine.CreateObject("EggWindow")->AddComponent<EggRewardWindow>();
  c.window = window;
  window->OnHideAction.Add(&c, &EggRewardController::RestartGame);
  MakeProfile();
  c.OnWindowClose();
  EXPECT_TRUE(window->OnHideAction.IsEmpty());
  EXPECT_TRUE(Logged("no scene loader")) << "the restart asks the service root's loader";
}

// The missing round controller ends in a log line and not in a null access.
TEST_F(EggRewardControllerTest, AHandOffWithoutARoundControllerIsReported) {
  EggRewardController& c = Controller();
  c.ShowRewardWindow(false);
  EXPECT_TRUE(Logged("no round controller"));
}

}  // namespace
}  // namespace tuvari::test
