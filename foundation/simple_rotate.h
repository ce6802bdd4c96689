#pragma once
#include "engine/core/component.h"

namespace tuvari {

// Turns its object about z, 4 degrees per second of game time.
class SimpleRotate : public Component {
 public:
  static constexpr float kDegreesPerSecond = 4;

 protected:
  void Update() override;
};

}  // namespace tuvari
