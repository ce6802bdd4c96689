#pragma once
#include "engine/core/component.h"

namespace tuvari {

// Gives the canvas on its object the main camera, when created and when enabled.
class SetCanvasCamera : public Component {
 protected:
  void Awake() override { Apply(); }
  void OnEnable() override { Apply(); }

 private:
  void Apply();
};

}  // namespace tuvari
