#pragma once
#include "engine/core/component.h"

namespace tuvari {

// Fits a fixed width of sizeInMeters into the main camera each frame, has the
// visible world edges refreshed (ScreenDetails) and logs the size.
class CameraAspectRatio : public Component {
 public:
  float sizeInMeters = 5;  // world units across the screen
  // The last orthographic size set.
  float _AspectTarget = 0;

 protected:
  void Update() override;
};

}  // namespace tuvari
