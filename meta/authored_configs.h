#pragma once
#include <memory>

#include "meta/egg_rewards_config.h"
#include "meta/player_rank_config.h"

namespace tuvari {

// The game's own configuration content: the six rank families' colours and
// pictures, and the egg pictures with the rarity table.
std::shared_ptr<const PlayerRankConfig> AuthoredPlayerRankConfig();
std::shared_ptr<const EggRewardsConfig> AuthoredEggRewardsConfig();

}  // namespace tuvari
