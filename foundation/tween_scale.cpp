/*
 * Scales the component's own object whatever the target is; without a target the base calls none
 * of these methods.
 */
#include "foundation/tween_scale.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"

namespace tuvari {

Tween TweenScale::Build(Component& /*target*/) { return Tweens::Scale(GetTransform(), _ScaleTo, _Duration); }

void TweenScale::SaveInitialState(Component& /*target*/) { scale = GetTransform().GetLocalScale(); }

void TweenScale::RestoreInitialState(Component& /*target*/) { GetTransform().SetLocalScale(scale); }

}  // namespace tuvari
