/*
 * Runs each hook only if it is installed; an empty one gives null or does nothing.
 */
#include "gameplay/menu_hooks.h"

namespace tuvari {

Event<int>* MenuHooks::UpgradeAcquiredEvent() { return upgradeAcquiredEvent ? upgradeAcquiredEvent() : nullptr; }

void MenuHooks::FeatherPickedUp() {
  if (featherPickedUp) featherPickedUp();
}

void MenuHooks::Reset() {
  upgradeAcquiredEvent = nullptr;
  featherPickedUp = nullptr;
}

}  // namespace tuvari
