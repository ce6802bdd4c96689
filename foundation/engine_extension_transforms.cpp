/*
 * Each setter here reads a whole vector from the transform, replaces the chosen components with a
 * With helper and writes the vector back, so the other components survive. The Move and Add forms
 * read the current value, add to it and go through the matching setter. Nothing is cached between
 * calls; the transform holds all the state. DoWiggle differs: it hands the rotation over to a
 * tween that goes on after the call returns.
 */
#include "foundation/engine_extension_transforms.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace tuvari::EngineExtensionMethods {
namespace {

// The vector with one or two components replaced.
Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
Vector3 WithZ(Vector3 v, float z) { return {v.x, v.y, z}; }
Vector3 WithXY(Vector3 v, float x, float y) { return {x, y, v.z}; }

}  // namespace

// With position (1, 2, 3) and x 5, the value written is (5, 2, 3).
void SetPosX(Transform& transform, float x) { transform.SetPosition(WithX(transform.GetPosition(), x)); }
void SetPosY(Transform& transform, float y) { transform.SetPosition(WithY(transform.GetPosition(), y)); }
void SetPosZ(Transform& transform, float z) { transform.SetPosition(WithZ(transform.GetPosition(), z)); }
void SetPosXY(Transform& transform, Vector2 xy) { transform.SetPosition(WithXY(transform.GetPosition(), xy.x, xy.y)); }

void SetLocalPosX(Transform& transform, float x) { transform.SetLocalPosition(WithX(transform.GetLocalPosition(), x)); }
void SetLocalPosY(Transform& transform, float y) { transform.SetLocalPosition(WithY(transform.GetLocalPosition(), y)); }
void SetLocalPosZ(Transform& transform, float z) { transform.SetLocalPosition(WithZ(transform.GetLocalPosition(), z)); }
void SetLocalPosXY(Transform& transform, Vector2 xy) { SetLocalPosXY(transform, xy.x, xy.y); }
void SetLocalPosXY(Transform& transform, float x, float y) {
  transform.SetLocalPosition(WithXY(transform.GetLocalPosition(), x, y));
}
// Clears z as well, unlike SetLocalPosXY, which keeps it.
void SetLocalPos0(Transform& transform) { transform.SetLocalPosition({}); }

// Forwards to the local form, so dx runs along the parent's axes and not the world's.
void MovePosX(Transform& transform, float dx) { MoveLocalPosX(transform, dx); }
void MovePosY(Transform& transform, float dy) { MoveLocalPosY(transform, dy); }
void MoveLocalPosX(Transform& transform, float dx) { SetLocalPosX(transform, transform.GetLocalPosition().x + dx); }
void MoveLocalPosY(Transform& transform, float dy) { SetLocalPosY(transform, transform.GetLocalPosition().y + dy); }
void MoveLocalPos(Transform& transform, Vector3 d) { transform.SetLocalPosition(transform.GetLocalPosition() + d); }

void SetParentAndPos(Transform& transform, Transform* parent, Vector3 pos) {
  // Must come before the position is set: false keeps the local values, so attaching to a new
  // parent can shift the object in the world. Local rotation and scale carry over unchanged.
  transform.SetParent(parent, false);
  transform.SetPosition(pos);
}

void SetParentAndLocalPos(Transform& transform, Transform* parent, Vector3 pos) {
  // The position that follows is relative to the new parent, so the parent has to be in place
  // first.
  transform.SetParent(parent, false);
  transform.SetLocalPosition(pos);
}

void SetAngle(Transform& transform, float angle) { transform.SetEulerAngles(WithZ(transform.GetEulerAngles(), angle)); }
float GetLocalAngle(const Transform& transform) { return transform.GetEulerAngles().z; }

void SetLocalAngle(Transform& transform, float angle) {
  transform.SetLocalEulerAngles(WithZ(transform.GetLocalEulerAngles(), angle));
}
void SetLocalAngleZ(Transform& transform, float angle) { SetLocalAngle(transform, angle); }
void SetLocalAngle0(Transform& transform) { SetLocalAngle(transform, 0); }
void AddLocalAngle(Transform& transform, float angle) {
  // The sum is passed on without wrapping: 350 plus 20 is handed over as 370.
  SetLocalAngle(transform, transform.GetLocalEulerAngles().z + angle);
}
void SetLocalAngleY(Transform& transform, float angle) {
  transform.SetLocalEulerAngles(WithY(transform.GetLocalEulerAngles(), angle));
}
void SetFlipXWithLocalAngleY(Transform& transform, bool flip) { SetLocalAngleY(transform, flip ? 0.0f : 180.0f); }

void SetLocalScaleX(Transform& transform, float x) { transform.SetLocalScale(WithX(transform.GetLocalScale(), x)); }
void SetLocalScaleY(Transform& transform, float y) { transform.SetLocalScale(WithY(transform.GetLocalScale(), y)); }
void SetLocalScaleXY(Transform& transform, float v) {
  transform.SetLocalScale(WithXY(transform.GetLocalScale(), v, v));
}
void SetLocalScale0(Transform& transform) { transform.SetLocalScale({}); }

Tween DoWiggle(Transform& transform, float angle, float duration, Ease ease, int loops) {
  // Tweens still running on this transform would fight the new one over the rotation, so they go
  // first.
  Tweens::Kill(&transform);
  // Sets the start of the swing at once and zeroes the local x and y angles.
  transform.SetLocalEulerAngles({0, 0, -angle});
  // One loop is one pass: with angle 15, duration 0.2 and 2 loops it goes from -15 to 15 and back
  // in 0.4 seconds.
  return Tweens::LocalRotate(transform, {0, 0, angle}, duration).SetEase(ease).SetLoops(loops, LoopType::Yoyo);
}

}  // namespace tuvari::EngineExtensionMethods
