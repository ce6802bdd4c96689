#pragma once
#include <vector>

#include "engine/render/sprite.h"

namespace tuvari {

// Three frames of a bird's flap.
struct SpriteSet {
  SpriteRef sprite1;
  SpriteRef sprite2;
  SpriteRef sprite3;

  // sprite1..sprite3 for 0..2; any other index logs an error and gives null.
  SpriteRef GetSprite(int index) const;
  // The flap cycle: 1, 2, 3, 2.
  std::vector<SpriteRef> GetSprites() const { return {sprite1, sprite2, sprite3, sprite2}; }
};

}  // namespace tuvari
