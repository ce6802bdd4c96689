#pragma once
#include <vector>

#include "meta/upgrade_manager.h"

namespace tuvari {

// The game's own upgrade ladder: levels 0-6 and the level-7 entry drawn
// dimmed behind the coming-soon notice. Gem buttons stand at the priced steps.
std::vector<UpgradeManager::UpgradeData> AuthoredUpgradeLadder();

// The label child and button sprite that go with an unlock rule.
UpgradeManager::ButtonChildType ChildTypeFor(UpgradeManager::ButtonType type);

}  // namespace tuvari
