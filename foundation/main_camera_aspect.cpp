/*
 * Classifies the main camera's aspect, falling back to the screen's width over height.
 */
#include "foundation/main_camera_aspect.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "foundation/engine_extension_methods.h"

namespace tuvari {

AspectRatios MainCameraAspect() {
  if (Camera* camera = Camera::Main()) return EngineExtensionMethods::GetAspect(*camera);
  // Cast first: as integers, 1920 / 1080 would give 1.
  return EngineExtensionMethods::GetAspect(static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()));
}

}  // namespace tuvari
