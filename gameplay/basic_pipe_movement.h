#pragma once
#include "engine/core/component.h"

namespace tuvari {

// A stand-alone pipe that slides off the screen's left edge at twice the base
// speed as soon as it starts, without waiting for the round, then switches off.
class BasicPipeMovement : public Component {
 public:
  float width = 0;  // world width of the first child sprite
  float camX = 0;   // world x of the camera's left edge

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace tuvari
