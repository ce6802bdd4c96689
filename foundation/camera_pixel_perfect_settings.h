#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector2.h"
#include "engine/render/camera.h"
#include "foundation/screen_shape.h"

namespace tuvari {

class CanvasScaler;

// Per-aspect-class interface and camera settings. The engine has no
// pixel-perfect camera, so the camera half is held, not applied: 0.1 s after
// start the record of the main camera's class is chosen (and its class
// logged), the scaler gets its width/height match and `_Camera` is enabled;
// the chosen resolution and pixels per unit are kept in `Applied()`. Once
// applied, a screen that changes shape (a resized window) is fitted again.
class CameraPixelPerfectSettings : public Component {
 public:
  struct Setting {
    std::string Name;
    Vector2 ReferenceResolution;  // pixels
    float PixelsPerUnits = 100;
    float Scalar = 0.5f;  // canvas scaler width/height match
  };

  Handle<Camera> _Camera;
  Handle<CanvasScaler> _Scaler;
  // One per aspect class, in class order.
  std::vector<Setting> _Settings;

  // The record chosen, once applied; null before (or without a record for the class).
  const Setting* Applied() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Apply();
  int appliedIndex_ = -1;
  // The screen last fitted, pixels; 0 before the first fit.
  int fittedWidth_ = 0;
  int fittedHeight_ = 0;
};

}  // namespace tuvari
