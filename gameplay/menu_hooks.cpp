#include "gameplay/menu_hooks.h"

namespace tuvari {

Event<int>* MenuHooks::UpgradeAcquiredEvent() { return upgradeAcquiredEvent ? upgradeAcquiredEvent() : nullptr; }

void MenuHooks::FeatherPickedUp() {
  if (featherPickedUp) featherPickedUp();
}

std::vector<SpriteRef> MenuHooks::BirdSprites() { return birdSprites ? birdSprites() : std::vector<SpriteRef>{}; }

void MenuHooks::Reset() {
  upgradeAcquiredEvent = nullptr;
  featherPickedUp = nullptr;
  birdSprites = nullptr;
}

}  // namespace tuvari
