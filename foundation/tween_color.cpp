/*
 * Supplies the colour tween, and the save and restore steps the base class calls around it.
 */
#include "foundation/tween_color.h"

#include "engine/ui/ui_tweens.h"
#include "foundation/tween_targets.h"

namespace tuvari {

Tween TweenColor::Build(Component& target) {
  Graphic* graphic = ImageOrText(target);
  return graphic ? Tweens::Tint(*graphic, _ColorTo, _Duration) : Tween();
}

// For other kinds of target color stays white, and the same check on restoring keeps it from being
// written.
void TweenColor::SaveInitialState(Component& target) {
  if (Graphic* graphic = ImageOrText(target)) color = graphic->GetColor();
}

void TweenColor::RestoreInitialState(Component& target) {
  if (Graphic* graphic = ImageOrText(target)) graphic->SetColor(color);
}

}  // namespace tuvari
