#pragma once
#include "engine/core/component.h"

namespace tuvari {

// Carries a computer bird on to the right once the player's round has
// stopped, at the base speed times `_Distance`; the bird's autopilot goes on.
class AIContinue : public Component {
 public:
  float _Distance = 1;  // speed factor; 0 or less: no motion

 protected:
  void Update() override;
};

}  // namespace tuvari
