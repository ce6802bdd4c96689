#pragma once
#include "engine/core/component.h"

namespace tuvari {

// Starts the scene's round: at once when the scene starts (with instantStart)
// or when a scene control calls Begin.
class InstantStart : public Component {
 public:
  bool instantStart = false;

  // Zeroes the scene's score when it has one, then plays the round when a controller exists.
  void Begin();

 protected:
  void Start() override;
};

}  // namespace tuvari
