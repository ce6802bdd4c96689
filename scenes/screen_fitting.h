#pragma once
#include <vector>

#include "engine/core/vector2.h"
#include "foundation/camera_pixel_perfect_settings.h"

namespace tuvari {

class GameObject;

// How the scenes fit their cameras and interfaces to the phone's screen shape.
struct ScreenFitting {
  // One record per aspect class for a canvas laid out at this reference size:
  // shapes narrower than 9:16 (the Zero class among them, which holds the
  // 9:20 phones) match the width and get taller, the wider ones (3:4, 3:5,
  // 41:59) match the height and get wider; 9:16 itself scales the same either way.
  static std::vector<CameraPixelPerfectSettings::Setting> CanvasSettings(Vector2 referenceResolution);
  // Fits a root canvas that carries a canvas scaler, by its aspect class.
  static void FitCanvas(GameObject& canvas);
  // Fits a game camera each frame so the playfield stays in view (see SceneLayout).
  static void FitCamera(GameObject& camera);
};

}  // namespace tuvari
