#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/core/mathf.h"

namespace tuvari {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  return ScaleForScreen(screen, referenceResolution, matchWidthOrHeight);
}

// Blending the logarithms makes a match of 0.5 the geometric mean of the two
// ratios, so doubling the width and halving the height keeps the scale.
float CanvasScaler::ScaleForScreen(Vector2 screen, Vector2 reference, float match) {
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  return std::exp2(Mathf::Lerp(logWidth, logHeight, match));
}

}  // namespace tuvari
