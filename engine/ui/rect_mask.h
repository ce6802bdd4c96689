#pragma once
#include <optional>

#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/vector2.h"

namespace tuvari {

// Clips everything below it to its own rectangle, for drawing and for hit
// tests (a scroll view's viewport).
class RectMask2D final : public Component {
 public:
  // The screen rectangle that the enabled masks above the object (not the
  // object's own) leave visible; empty when no mask is above it.
  static std::optional<Rect> ClipRectFor(const GameObject& object);
  // False when a mask above the object hides the screen point.
  static bool PassesMasks(const GameObject& object, Vector2 screenPoint);
};

}  // namespace tuvari
