#pragma once
#include "engine/core/component.h"

namespace tuvari {

// Widens the own camera's view with the screen: the orthographic size runs
// from minSize to maxSize as the aspect (width / height) goes from 0 to
// targetAspect, and stays at maxSize beyond it. Applied at start and each frame.
class CameraAspectController : public Component {
 public:
  float targetAspect = 0.5625f;
  float minSize = 5;   // world units (half height)
  float maxSize = 30;  // world units (half height)

  // The size for an aspect.
  float SizeFor(float aspect) const;

 protected:
  void Start() override { Apply(); }
  void Update() override { Apply(); }

 private:
  void Apply();
};

}  // namespace tuvari
