/*
 * Answers queries on the egg rarity table and the egg pictures, and checks that data for mistakes.
 * Lookups return a fixed fallback when the data is missing, while Validate reports such gaps as
 * text; nothing here changes the config.
 */
#include "meta/egg_rewards_config.h"

#include "engine/platform/random.h"

namespace tuvari {

// The reference points into the table or at the static empty entry, so it outlives the call but
// not a change to the table.
const EggRewardData& EggRewardsConfig::GetReward(TEggReward type) const {
  static const EggRewardData kEmpty;
  if (_rewards.empty()) return kEmpty;
  for (const EggRewardData& entry : _rewards)
    if (entry.EggRewardType == type) return entry;
  return _rewards.front();
}

SpriteRef EggRewardsConfig::GetRandomEggSprite() const {
  if (_eggSprites.empty()) return nullptr;
  // Relies on Range leaving out its upper bound: 4 sprites give indices 0 to 3.
  return _eggSprites[static_cast<size_t>(Random::Range(0, GetSpritesCount()))];
}

float EggRewardsConfig::GetSumOfProbabilities() const {
  float sum = 0;
  for (const EggRewardData& entry : _rewards) sum += entry.Propability;
  return sum;
}

std::vector<AEggReward> EggRewardsConfig::GetAllRewards() const {
  std::vector<AEggReward> out;
  out.reserve(_rewards.size());
  for (const EggRewardData& entry : _rewards) out.push_back(AEggReward{entry.EggRewardType, entry.Propability});
  return out;
}

std::vector<std::string> EggRewardsConfig::Validate() const {
  std::vector<std::string> problems;
  if (_rewards.empty()) problems.push_back("EggRewardsConfig: the rarity table is empty");
  for (size_t i = 0; i < _rewards.size(); ++i) {
    const EggRewardData& entry = _rewards[i];
    const std::string at = "EggRewardsConfig: rarity entry " + std::to_string(i);
    if (entry.Propability < 0) problems.push_back(at + " has a negative weight");
    // The maximum is excluded, so 50 to 50 leaves nothing to draw and is reported, while 50 to 51
    // passes and can only mean 50.
    if (entry.MinFeatherReward >= entry.MaxFeatherReward)
      problems.push_back(at + " has a minimum of feathers at or above its maximum");
  }
  // Skipped for an empty table, which already has its own message.
  if (!_rewards.empty() && GetSumOfProbabilities() <= 0) problems.push_back("EggRewardsConfig: the weights sum to 0");
  if (_eggSprites.empty()) problems.push_back("EggRewardsConfig: no egg sprites");
  for (const SpriteRef& sprite : _eggSprites)
    if (!sprite) problems.push_back("EggRewardsConfig: an egg sprite is missing");
  if (!_goldEggSprite) problems.push_back("EggRewardsConfig: no gold egg sprite");
  if (_freeRewardsCount < 0) problems.push_back("EggRewardsConfig: negative free rewards count");
  if (_spinWheelProbability < 0 || _spinWheelProbability > 1)
    problems.push_back("EggRewardsConfig: spin wheel probability outside 0..1");
  return problems;
}

}  // namespace tuvari
