/*
 * Derives the main camera's orthographic size from a fixed world width every frame, and does
 * nothing without a main camera.
 */
#include "foundation/camera_aspect_ratio.h"

#include "engine/core/screen.h"
#include "engine/platform/log.h"
#include "engine/platform/number_text.h"
#include "engine/render/camera.h"
#include "foundation/screen_details.h"

namespace tuvari {

void CameraAspectRatio::Update() {
  Camera* camera = Camera::Main();
  if (!camera) return;
  // The size is half the visible height: 5 units across 1080 x 1920 pixels give 5 * 1920 / 1080 *
  // 0.5, about 4.44.
  float size = sizeInMeters * static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width()) * 0.5f;
  camera->SetOrthographicSize(size);
  _AspectTarget = size;
  ScreenDetails::Refresh();
  Log::Info("Aspect Target: " + NumberText::Format(size));
}

}  // namespace tuvari
