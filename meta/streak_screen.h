#pragma once
#include "engine/core/component.h"

namespace tuvari {

// What an egg of the egg screen rewards: a login streak or a classic trophy.
enum class EggRewardType { Streak = 0, Trophy = 1 };

// The egg-cracking screen on the switchboard's streak panel; the switchboard
// sets its reward type before it shows the panel.
class StreakScreen : public Component {
 public:
  EggRewardType rewardType = EggRewardType::Streak;
};

}  // namespace tuvari
