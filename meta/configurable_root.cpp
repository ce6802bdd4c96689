/*
 * Hands out the rank and egg reward configurations, with an empty one standing in for whatever is
 * not set, so callers need no null check. The static lookups go through the service root and end
 * in the instance lookups.
 */
#include "meta/configurable_root.h"

#include "engine/platform/log.h"
#include "foundation/service_root.h"

namespace tuvari {
namespace {

const std::shared_ptr<const EggRewardsConfig>& EmptyEggRewards() {
  static const auto empty = std::make_shared<const EggRewardsConfig>();
  return empty;
}

const ConfigurableRoot* ServiceRootConfigs() {
  const Context* context = Context::Instance.Get();
  return context ? context->GetConfigurableRoot() : nullptr;
}

}  // namespace

const PlayerRankConfig& ConfigurableRoot::GetPlayerRankConfig() const {
  static const PlayerRankConfig kEmpty;
  return _playerRankConfig ? *_playerRankConfig : kEmpty;
}

// The temporary pointer is gone after the return; the reference lives on only because the member
// or the static empty configuration still owns the object. Code that must outlast a change of the
// member takes the shared pointer instead.
const EggRewardsConfig& ConfigurableRoot::GetEggRewardsConfig() const { return *ShareEggRewardsConfig(); }

std::shared_ptr<const EggRewardsConfig> ConfigurableRoot::ShareEggRewardsConfig() const {
  return _eggRewardsConfig ? _eggRewardsConfig : EmptyEggRewards();
}

const PlayerRankConfig& ConfigurableRoot::CurrentPlayerRankConfig() {
  static const PlayerRankConfig kEmpty;
  const ConfigurableRoot* root = ServiceRootConfigs();
  return root ? root->GetPlayerRankConfig() : kEmpty;
}

const EggRewardsConfig& ConfigurableRoot::CurrentEggRewardsConfig() { return *ShareCurrentEggRewardsConfig(); }

std::shared_ptr<const EggRewardsConfig> ConfigurableRoot::ShareCurrentEggRewardsConfig() {
  const ConfigurableRoot* root = ServiceRootConfigs();
  return root ? root->ShareEggRewardsConfig() : EmptyEggRewards();
}

bool ConfigurableRoot::ValidateConfigs() const {
  // Both lists are joined before logging, so problems in the ranks do not hide those in the eggs.
  std::vector<std::string> problems = GetPlayerRankConfig().Validate();
  for (std::string& p : GetEggRewardsConfig().Validate()) problems.push_back(std::move(p));
  for (const std::string& p : problems) Log::Error(p);
  return problems.empty();
}

}  // namespace tuvari
