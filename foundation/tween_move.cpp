/*
 * Animates a position in one of three spaces: anchored for interface rectangles, else local or
 * world. Building, saving and restoring branch alike, since a saved position only has meaning in
 * the space it was read from.
 */
#include "foundation/tween_move.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace tuvari {

Tween TweenMove::Build(Component& target) {
  // An interface rectangle moves its anchored position; z of _MoveTo is not used.
  if (auto* rect = dynamic_cast<RectTransform*>(&target)) return Tweens::AnchorPos(*rect, _MoveTo.XY(), _Duration);
  Transform& t = target.GetTransform();
  return _LocalSpace ? Tweens::LocalMove(t, _MoveTo, _Duration) : Tweens::Move(t, _MoveTo, _Duration);
}

void TweenMove::SaveInitialState(Component& target) {
  const Transform& t = target.GetTransform();
  if (auto* rect = dynamic_cast<RectTransform*>(&target)) {
    Vector2 anchored = rect->GetAnchoredPosition();
    // An anchored position has two axes, so the local z fills the third.
    pos = {anchored.x, anchored.y, t.GetLocalPosition().z};
  } else {
    // _LocalSpace should not change after this, or restoring writes the value into the other
    // space.
    pos = _LocalSpace ? t.GetLocalPosition() : t.GetPosition();
  }
}

void TweenMove::RestoreInitialState(Component& target) {
  Transform& t = target.GetTransform();
  if (auto* rect = dynamic_cast<RectTransform*>(&target)) {
    rect->SetAnchoredPosition(pos.XY());
    // Read after the anchored position is set, so x and y keep its result and only z is replaced.
    Vector3 local = t.GetLocalPosition();
    t.SetLocalPosition({local.x, local.y, pos.z});
  } else if (_LocalSpace) {
    t.SetLocalPosition(pos);
  } else {
    t.SetPosition(pos);
  }
}

}  // namespace tuvari
