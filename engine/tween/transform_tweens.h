#pragma once
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_enums.h"

namespace tuvari::Tweens {

// Transform shortcuts. Each targets the transform (Tweens::Kill(&transform))
// and is linked to its object: destroying the object kills them quietly.
// Single-axis forms read the other axes afresh at every step, so other code
// may move those meanwhile.

// World position.
Tween Move(Transform& transform, Vector3 to, float duration);
Tween MoveX(Transform& transform, float x, float duration);
Tween MoveY(Transform& transform, float y, float duration);
// Local position.
Tween LocalMove(Transform& transform, Vector3 to, float duration);
Tween LocalMoveX(Transform& transform, float x, float duration);
Tween LocalMoveY(Transform& transform, float y, float duration);
// World or local Euler angles, degrees.
Tween Rotate(Transform& transform, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
// Local scale.
Tween Scale(Transform& transform, Vector3 to, float duration);
Tween Scale(Transform& transform, float uniform, float duration);
// Hops to a world or local position (see Tweens::Jump).
Tween Jump(Transform& transform, Vector3 to, float power, int jumps, float duration);
Tween LocalJump(Transform& transform, Vector3 to, float power, int jumps, float duration);
// Shakes the local angles around where they are when it starts (see Tweens::Shake).
Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

}  // namespace tuvari::Tweens
