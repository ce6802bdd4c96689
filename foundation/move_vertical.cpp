/*
 * Starts one endless yoyo tween on waking; a local y of 5 runs to -5 and back.
 */
#include "foundation/move_vertical.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"

namespace tuvari {

void MoveVertical::Awake() {
  Transform& t = GetTransform();
  Tweens::LocalMoveY(t, -t.GetLocalPosition().y, 3).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace tuvari
