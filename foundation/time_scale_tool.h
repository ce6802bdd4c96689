#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

class Slider;

// A developer slider for the game clock's speed; nothing restores the speed.
class timescale : public Component {
 public:
  Handle<Slider> slider;  // the slider on this object, found when created

  // The game clock's time scale (1 normal, 0 stopped, above 1 faster).
  void SliderUpdate(float value);

 protected:
  void Awake() override;
};

}  // namespace tuvari
