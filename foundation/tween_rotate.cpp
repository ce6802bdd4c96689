/*
 * Rotates the component's own transform and ignores the target passed in, though the base still
 * needs one set before it calls these methods.
 */
#include "foundation/tween_rotate.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"

namespace tuvari {

Tween TweenRotate::Build(Component& /*target*/) {
  return Tweens::LocalRotate(GetTransform(), _RotateTo, _Duration, _RotateMode);
}

void TweenRotate::SaveInitialState(Component& /*target*/) { rot = GetTransform().GetLocalEulerAngles(); }

void TweenRotate::RestoreInitialState(Component& /*target*/) { GetTransform().SetLocalEulerAngles(rot); }

}  // namespace tuvari
