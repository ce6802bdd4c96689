#pragma once
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace tuvari {

// Egg rarity.
enum class TEggReward { Common = 0, Rare = 1, Epic = 2, Legendary = 3, Mythic = 4, Incredible = 5 };

// A rarity and its weight in the roll.
struct AEggReward {
  TEggReward EggRewardType = TEggReward::Common;
  float Propability = 0;
};

// A rarity with its feather range: minimum included, maximum excluded.
struct EggRewardData : AEggReward {
  int MinFeatherReward = 0;
  int MaxFeatherReward = 0;

  static EggRewardData Of(TEggReward type, float weight, int minFeathers, int maxFeathers) {
    EggRewardData data;
    data.EggRewardType = type;
    data.Propability = weight;
    data.MinFeatherReward = minFeathers;
    data.MaxFeatherReward = maxFeathers;
    return data;
  }
};

// The egg pictures and the rarity table of the egg rewards.
class EggRewardsConfig {
 public:
  SpriteRef _goldEggSprite;  // the egg of a won run
  std::vector<SpriteRef> _eggSprites;
  std::vector<EggRewardData> _rewards;  // in roll order
  int _freeRewardsCount = 1;
  float _spinWheelProbability = 0.15f;
  int _wheelSpinGemPrice = 800;

  float SpinWheelProbability() const { return _spinWheelProbability; }
  float WheelSpinGemPrice() const { return static_cast<float>(_wheelSpinGemPrice); }
  int FreeRewardsCount() const { return _freeRewardsCount; }

  // The first entry of that rarity, else the first entry; an all-zero entry
  // when the table is empty.
  const EggRewardData& GetReward(TEggReward type) const;
  SpriteRef GetGoldEggSprite() const { return _goldEggSprite; }
  // A uniformly drawn egg picture; null when there is none.
  SpriteRef GetRandomEggSprite() const;
  int GetSpritesCount() const { return static_cast<int>(_eggSprites.size()); }
  float GetSumOfProbabilities() const;
  // Copies of each entry's rarity and weight, in table order.
  std::vector<AEggReward> GetAllRewards() const;

  // What is wrong with the data, one line per problem; empty when sound.
  std::vector<std::string> Validate() const;
};

}  // namespace tuvari
