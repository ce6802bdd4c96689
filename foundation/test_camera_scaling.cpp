/*
 * Adjusts the main camera once, leaving screens of 9:16 or wider alone.
 */
#include "foundation/test_camera_scaling.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace tuvari {

void TestCameraScaling::Start() {
  Camera* camera = Camera::Main();
  if (!camera) return;
  float x = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()) / 0.5625f;
  // A 1080 by 2400 screen gives 0.45 / 0.5625 = 0.8, so a size of 5 becomes 6.25.
  if (x < 1) camera->SetOrthographicSize(camera->GetOrthographicSize() / x);
}

}  // namespace tuvari
