#pragma once
#include "engine/core/component.h"
#include "engine/core/vector2.h"

namespace tuvari {

// Sets the scale factor of the canvas on the same object.
class CanvasScaler final : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  // The factor in constant-pixel-size mode.
  float scaleFactor = 1;
  // The screen size the interface was designed for, in pixels.
  Vector2 referenceResolution{800, 600};
  // 0 scales by width, 1 by height, in between a logarithmic blend of the two.
  float matchWidthOrHeight = 0;
  // Pixels of a sprite shown per canvas unit at native size, times the sprite's own pixels per unit.
  float referencePixelsPerUnit = 100;

  // The factor for a screen of the given pixel size.
  float ComputeScaleFactor(Vector2 screen) const;
  // The scale-with-screen-size rule on its own.
  static float ScaleForScreen(Vector2 screen, Vector2 reference, float match);
};

}  // namespace tuvari
