/*
 * Recomputes the camera's orthographic size from the current screen on each Apply, so a resize
 * needs no event.
 */
#include "foundation/camera_aspect_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace tuvari {

float CameraAspectController::SizeFor(float aspect) const {
  // With the defaults, an aspect of 0.28125 gives t = 0.5 and a size of 5 + 0.5 * 25 = 17.5.
  float t = std::clamp(aspect / targetAspect, 0.0f, 1.0f);
  return minSize + t * (maxSize - minSize);
}

void CameraAspectController::Apply() {
  Camera* camera = GetComponent<Camera>();
  if (!camera) return;
  float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  camera->SetOrthographicSize(SizeFor(aspect));
}

}  // namespace tuvari
