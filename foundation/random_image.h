#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace tuvari {

// Its image shows one sprite drawn from the list at creation, at the sprite's size.
class RandomImage : public Component {
 public:
  std::vector<SpriteRef> _Sprites;

 protected:
  void Awake() override;
};

}  // namespace tuvari
