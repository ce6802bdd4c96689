/*
 * Fades either a whole canvas group or a single graphic. Building, saving and restoring test the
 * target's kind in the same order, so the alpha saved is the alpha put back.
 */
#include "foundation/tween_fade.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/tween_targets.h"

namespace tuvari {

Tween TweenFade::Build(Component& target) {
  if (auto* group = dynamic_cast<CanvasGroup*>(&target)) return Tweens::Fade(*group, _FadeTo, _Duration);
  if (Graphic* graphic = ImageOrText(target)) return Tweens::Fade(*graphic, _FadeTo, _Duration);
  // The base neither configures nor stores this inactive tween.
  return Tween();
}

void TweenFade::SaveInitialState(Component& target) {
  if (auto* group = dynamic_cast<CanvasGroup*>(&target))
    alpha = group->alpha;
  else if (Graphic* graphic = ImageOrText(target))
    alpha = graphic->GetAlpha();
}

// The base kills the tween before calling this, so a running fade cannot overwrite the restored
// alpha.
void TweenFade::RestoreInitialState(Component& target) {
  if (auto* group = dynamic_cast<CanvasGroup*>(&target))
    group->alpha = alpha;
  else if (Graphic* graphic = ImageOrText(target))
    graphic->SetAlpha(alpha);
}

}  // namespace tuvari
