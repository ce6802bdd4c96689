#include "foundation/tween_move.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"

namespace tuvari {

Tween TweenMove::Build(Component& target) {
  Transform& t = target.GetTransform();
  return _LocalSpace ? Tweens::LocalMove(t, _MoveTo, _Duration) : Tweens::Move(t, _MoveTo, _Duration);
}

void TweenMove::SaveInitialState(Component& target) {
  const Transform& t = target.GetTransform();
  pos = _LocalSpace ? t.GetLocalPosition() : t.GetPosition();
}

void TweenMove::RestoreInitialState(Component& target) {
  Transform& t = target.GetTransform();
  if (_LocalSpace)
    t.SetLocalPosition(pos);
  else
    t.SetPosition(pos);
}

}  // namespace tuvari
