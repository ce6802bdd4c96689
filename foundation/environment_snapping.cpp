/*
 * Places the object once on each enable; nothing here follows the camera or the screen afterwards.
 */
#include "foundation/environment_snapping.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "foundation/screen_details.h"

namespace tuvari {

void EnvironmentSnapping::OnEnable() {
  // The default direction, Top, ends here, before the camera is looked up.
  if (_Dir != Direction::Left && _Dir != Direction::Right) return;
  Camera* camera = Camera::Main();
  if (!camera) return;
  Vector3 cameraPosition = camera->GetTransform().GetPosition();
  float x = _Dir == Direction::Right ? ScreenDetails::WorldXRight() : ScreenDetails::WorldXLeft();
  GetTransform().SetPosition({x, cameraPosition.y, cameraPosition.z});
}

}  // namespace tuvari
