/*
 * Animates the size delta of a rectangle target; for other kinds no tween is built and nothing is
 * saved or restored.
 */
#include "foundation/tween_ui_width_height.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace tuvari {

Tween TweenUIWidthHeight::Build(Component& target) {
  auto* rect = dynamic_cast<RectTransform*>(&target);
  return rect ? Tweens::SizeDelta(*rect, _SizeTo, _Duration) : Tween();
}

void TweenUIWidthHeight::SaveInitialState(Component& target) {
  if (auto* rect = dynamic_cast<RectTransform*>(&target)) size = rect->GetSizeDelta();
}

// This discards any size given since creation, not just the tween's own changes.
void TweenUIWidthHeight::RestoreInitialState(Component& target) {
  if (auto* rect = dynamic_cast<RectTransform*>(&target)) rect->SetSizeDelta(size);
}

}  // namespace tuvari
