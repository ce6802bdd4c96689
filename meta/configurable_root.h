#pragma once
#include <memory>

#include "engine/core/component.h"
#include "meta/egg_rewards_config.h"
#include "meta/player_rank_config.h"

namespace tuvari {

// Holds the rank-family looks and the egg reward table, reached through the
// service root. Both are checked when the component wakes: each problem is
// logged as an error, and the lookups stay guarded against what was reported.
class ConfigurableRoot : public Component {
 public:
  std::shared_ptr<const PlayerRankConfig> _playerRankConfig;
  std::shared_ptr<const EggRewardsConfig> _eggRewardsConfig;

  // An empty configuration while none is set.
  const PlayerRankConfig& GetPlayerRankConfig() const;
  const EggRewardsConfig& GetEggRewardsConfig() const;
  // The egg configuration to keep (the reward roller holds on to it); never null.
  std::shared_ptr<const EggRewardsConfig> ShareEggRewardsConfig() const;

  // The same lookups on the service root's configurations; empty ones without a service root.
  static const PlayerRankConfig& CurrentPlayerRankConfig();
  static const EggRewardsConfig& CurrentEggRewardsConfig();
  static std::shared_ptr<const EggRewardsConfig> ShareCurrentEggRewardsConfig();

  // Logs every problem of both configurations; true when there was none.
  bool ValidateConfigs() const;

 protected:
  void Awake() override { ValidateConfigs(); }
};

}  // namespace tuvari
