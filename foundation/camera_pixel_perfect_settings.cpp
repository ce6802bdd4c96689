/*
 * Picks the settings record whose index equals the screen's aspect class, first by a delayed call
 * and then whenever the screen size changes.
 */
#include "foundation/camera_pixel_perfect_settings.h"

#include "engine/core/screen.h"
#include "engine/platform/log.h"
#include "engine/ui/canvas_scaler.h"
#include "foundation/main_camera_aspect.h"

namespace tuvari {

const CameraPixelPerfectSettings::Setting* CameraPixelPerfectSettings::Applied() const {
  // The list is public and may have shrunk since the index was stored, so both bounds are tested.
  if (appliedIndex_ < 0 || appliedIndex_ >= static_cast<int>(_Settings.size())) return nullptr;
  return &_Settings[static_cast<size_t>(appliedIndex_)];
}

void CameraPixelPerfectSettings::Start() {
  Invoke("Apply", 0.1f, [this] { Apply(); });
}

void CameraPixelPerfectSettings::Update() {
  // Zero means the delayed first fit is still to come, and a resize must not bring it forward.
  if (fittedWidth_ == 0) return;
  if (Screen::Width() != fittedWidth_ || Screen::Height() != fittedHeight_) Apply();
}

void CameraPixelPerfectSettings::Apply() {
  // Stored before the record lookup, so a class without a record is not tried again every frame.
  fittedWidth_ = Screen::Width();
  fittedHeight_ = Screen::Height();
  AspectRatios shape = MainCameraAspect();
  Log::Info(NameOf(shape));
  auto index = static_cast<size_t>(shape);
  if (index >= _Settings.size()) return;
  appliedIndex_ = static_cast<int>(index);
  if (CanvasScaler* scaler = _Scaler.Get()) scaler->matchWidthOrHeight = _Settings[index].Scalar;
  if (Camera* camera = _Camera.Get()) camera->SetEnabled(true);
}

}  // namespace tuvari
