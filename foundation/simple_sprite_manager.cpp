/*
 * Serves the first sprite set only; with none it warns and returns an empty list.
 */
#include "foundation/simple_sprite_manager.h"

namespace tuvari {

std::vector<SpriteRef> SimpleSpriteManager::GetSprites() const {
  if (spriteSets.empty()) {
    Log::Warning("SimpleSpriteManager has no sprite set.");
    return {};
  }
  return spriteSets.front().GetSprites();
}

}  // namespace tuvari
