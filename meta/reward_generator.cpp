/*
 * Draws a queue of egg rewards from a weighted table, each with feathers and a wheel-spin flag. A
 * roll over the sum of the weights picks the egg type, whose range then gives the feathers. The
 * spin chance is kept in the generator, so misses in one call raise the odds in the next.
 */
#include "meta/reward_generator.h"

#include "engine/platform/random.h"
#include "meta/configurable_root.h"

namespace tuvari {
RewardGenerator::RewardGenerator() : RewardGenerator(ConfigurableRoot::ShareCurrentEggRewardsConfig()) {}

// A null config is replaced by a default one, so the other methods use _config without a check.
RewardGenerator::RewardGenerator(std::shared_ptr<const EggRewardsConfig> config)
    : _config(config ? std::move(config) : std::make_shared<const EggRewardsConfig>()) {}

std::deque<RewardGenerator::EggReward> RewardGenerator::GenerateRewards(int count) {
  std::deque<EggReward> rewards;
  const float sum = _config->GetSumOfProbabilities();
  for (int i = 0; i < count; ++i) {
    const float dice = Random::Range(0.0f, sum);
    const EggRewardData& data = _config->GetReward(GetRewardByProb(dice));
    const bool spin = CalculateWheelSpin();
    rewards.emplace_back(RollFeathers(data), spin);
  }
  return rewards;
}

// A range whose minimum is not below its maximum gives its minimum, rather
// than the reversed draw Random::Range would make.
int RewardGenerator::RollFeathers(const EggRewardData& data) const {
  if (data.MinFeatherReward >= data.MaxFeatherReward) return data.MinFeatherReward;
  return Random::Range(data.MinFeatherReward, data.MaxFeatherReward);
}

TEggReward RewardGenerator::GetRewardByProb(float dice) const {
  float running = 0;
  for (const AEggReward& entry : _config->GetAllRewards()) {
    running += entry.Propability;
    // With weights 70, 25 and 5, a dice of 80 passes 70 and stops at 95, the second entry.
    if (dice <= running) return entry.EggRewardType;
  }
  return TEggReward::Common;
}

bool RewardGenerator::CalculateWheelSpin() {
  const float threshold = _config->SpinWheelProbability() + _chance;
  const float r = Random::Value();
  if (r > threshold) {
    // With a base of 0.1 the threshold is 0.1, then 0.2 after one miss and 0.3 after two; a hit
    // takes it back to 0.1.
    _chance += _config->SpinWheelProbability();
    return false;
  }
  _chance = 0;
  return true;
}

}  // namespace tuvari
