#pragma once
#include "foundation/screen_shape.h"

namespace tuvari {

// The aspect class of the main camera, or of the screen when there is no main camera.
AspectRatios MainCameraAspect();

}  // namespace tuvari
