/*
 * Looks up a flap frame by index; a bad index is logged rather than fatal.
 */
#include "foundation/sprite_set.h"

#include "engine/platform/log.h"

namespace tuvari {

SpriteRef SpriteSet::GetSprite(int index) const {
  switch (index) {
    case 0: return sprite1;
    case 1: return sprite2;
    case 2: return sprite3;
    // Negative indexes land here too.
    default:
      Log::Error("Index out of range. Must be 0, 1, or 2.");
      return nullptr;
  }
}

}  // namespace tuvari
