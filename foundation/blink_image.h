#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

class Image;

// Blinks an image (its own when none is set) from its first start on.
class BlinkImage : public Component {
 public:
  Handle<Image> imageToBlink;
  // Seconds between switching on and off.
  float blinkInterval = 0.5f;

 protected:
  void Start() override;
};

}  // namespace tuvari
