#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace tuvari {

// Dresses a bird at creation with one look drawn from the list (body and
// wing frames), then removes itself.
class RandomSpritePicker : public Component {
 public:
  struct Spr {
    SpriteRef body;
    std::vector<SpriteRef> wings;  // flap frames
  };

  std::vector<Spr> sprites;

 protected:
  void Awake() override;

 private:
  void ShowWings(const Spr& look);
  void ShowBody(const Spr& look);
};

}  // namespace tuvari
