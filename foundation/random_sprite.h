#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace tuvari {

// Its sprite renderer (or else its image) shows one sprite drawn from the list at creation.
class RandomSprite : public Component {
 public:
  std::vector<SpriteRef> _Sprites;

 protected:
  void Awake() override;
};

}  // namespace tuvari
