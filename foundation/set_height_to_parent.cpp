/*
 * Sizes a rectangle from its parent's height, doing nothing when either rectangle is missing.
 */
#include "foundation/set_height_to_parent.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace tuvari {

void SetHeightToParent::OnEnable() {
  auto* rect = GetComponent<RectTransform>();
  RectTransform* parent = rect ? rect->GetParentRect() : nullptr;
  if (!parent) return;
  // With a parent 200 high and a factor of 0.5 the width becomes 100.
  rect->SetSizeWithCurrentAnchors(Axis::Horizontal, parent->GetRect().height * _DivisionFactor);
}

}  // namespace tuvari
