#pragma once
#include <deque>
#include <memory>

#include "meta/egg_rewards_config.h"

namespace tuvari {

// Rolls egg rewards from the egg configuration. Each miss of the spin-wheel
// roll raises the next roll's chance by the base probability; a hit resets it.
class RewardGenerator {
 public:
  struct EggReward {
    EggReward(int feathers, bool haveWheelSpin) : Feathers(feathers), HaveWheelSpin(haveWheelSpin) {}
    int Feathers;
    bool HaveWheelSpin;
  };

  // Takes the configuration of the service root's ConfigurableRoot (an empty one without it).
  RewardGenerator();
  explicit RewardGenerator(std::shared_ptr<const EggRewardsConfig> config);

  // `count` rewards in roll order; empty for a count below 1.
  std::deque<EggReward> GenerateRewards(int count);
  // The rarity of the first entry whose running weight sum reaches the dice; Common past the end.
  TEggReward GetRewardByProb(float dice) const;
  bool CalculateWheelSpin();

  float Chance() const { return _chance; }

 private:
  int RollFeathers(const EggRewardData& data) const;

  std::shared_ptr<const EggRewardsConfig> _config;
  float _chance = 0;
};

}  // namespace tuvari
