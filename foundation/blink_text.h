#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace tuvari {

class Text;

// Blinks a text (its own when none is set) while enabled.
class BlinkText : public Component {
 public:
  Handle<Text> imageToBlink;
  // Seconds between switching on and off.
  float blinkInterval = 0.5f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Coroutine blink_;
};

}  // namespace tuvari
