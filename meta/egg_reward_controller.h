#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "meta/egg_rewards_config.h"
#include "meta/reward_generator.h"
#include "player/enums.h"

namespace tuvari {

class EggRewardWindow;

// What happens once a run has ended: the classic scene reloads; a won quest
// level advances the quest position; a quest round loads the current world's
// scene, or returns home 1 s (game time) later once the world is complete.
// It also holds the egg rewards waiting for the egg reward window, which
// nothing opens yet.
class EggRewardController : public Component {
 public:
  static constexpr int REWARD_COUNT = 6;
  static constexpr float kWorldCompleteDelay = 1;  // game seconds
  static constexpr const char* kWorldCompleteInvoke = "WorldCompleteAnimation";

  std::optional<RewardGenerator> _rewardGenerator;  // made when the controller starts
  Handle<EggRewardWindow> window;
  std::deque<RewardGenerator::EggReward> _generatedReward;
  std::shared_ptr<const EggRewardsConfig> _rewardsConfig;
  bool _isWin = false;
  Enums::GameTypes _currentGameType = Enums::GameTypes::Original;

  // The after-run hand-off; exactly one scene change (or the wait before the return home).
  void ShowRewardWindow(bool isWin);
  void UpdateQuestLevel();
  void RestartGame();
  void WorldCompleteAnimation();
  void OnSceneChangedHandler();
  void OnWindowClose();
  // The next egg picture and death cycle; an empty sprite list leaves the picture as it is.
  void CreateNewEggData();
  // The first waiting reward; false (and the reward untouched) when none waits.
  bool TryGiveReward(RewardGenerator::EggReward& reward);
  int RewardsLeft() const { return static_cast<int>(_generatedReward.size()); }

 protected:
  void Start() override;

 private:
  // OnSceneChangedHandler, as a load callback that outlives nothing.
  std::function<void()> AfterSceneChange();
};

}  // namespace tuvari
