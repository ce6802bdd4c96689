#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector2.h"

namespace tuvari {

class Image;

// Scrolls an image's texture: its own copy of the material, whose texture
// offset grows by `speed` per second of game time.
class ScrollTexture : public Component {
 public:
  Handle<Image> _image;
  // Texture units per second.
  Vector2 speed;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace tuvari
