#pragma once
#include <vector>

#include "foundation/singleton_component.h"
#include "foundation/sprite_set.h"

namespace tuvari {

// The flap frames of the home-screen demo bird.
class SimpleSpriteManager : public SingletonComponent<SimpleSpriteManager> {
 public:
  std::vector<SpriteSet> spriteSets;

  // The first set's four-frame flap cycle; empty when there is no set.
  std::vector<SpriteRef> GetSprites() const;
};

}  // namespace tuvari
