/*
 * Builds tweens that drive a Transform through a getter and a setter, so world and local variants
 * differ mainly in the pair they use. Small helpers wrap the pair in lambdas that hold a raw
 * Transform pointer, create the tween and pass it to Bind. Bind ties the tween to the owning
 * object, which matters because the lambdas do not keep the transform alive. Rotation has its own
 * plug, which decides the way round.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/tween/jump.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace tuvari::Tweens {
namespace {

// Euler angles the shortest way per axis, ending exactly on the given angles.
class RotationPlug final : public detail::ValuePlug<Vector3> {
 public:
  RotationPlug(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, RotateMode mode)
      : ValuePlug(std::move(getter), std::move(setter), end), mode_(mode) {}

 protected:
  // Gives the change to travel per axis. From 350 to 10 degrees the shortest way is 20, not -340;
  // FastBeyond360 keeps the plain difference, so 0 to 720 makes two full turns.
  Vector3 ChangeFrom(Vector3 start, Vector3 end) const override {
    if (mode_ == RotateMode::FastBeyond360) return end - start;
    return {Mathf::DeltaAngle(start.x, end.x), Mathf::DeltaAngle(start.y, end.y), Mathf::DeltaAngle(start.z, end.z)};
  }
  Vector3 ValueAt(float eased, float raw, int increments) const override {
    // Start plus change may end on an equivalent angle, such as 350 + 20 = 370 where 10 was asked
    // for, so the final value is replaced by the requested one. With increments the base formula
    // has to stand, or they would be lost.
    if (mode_ == RotateMode::Fast && eased == 1 && increments == 0) return end_;
    return ValuePlug::ValueAt(eased, raw, increments);
  }

 private:
  RotateMode mode_;
};

// Last step for every tween made here. The setters ignore a dead handle, so an empty tween passes
// through unchanged.
Tween Bind(Tween tween, Transform& transform) {
  return tween.SetTarget(&transform).SetLink(transform.GetGameObject());
}

// Takes ownership of the plug. Without a current system the plug is destroyed and an empty handle
// comes back, on which later calls have no effect.
Tween Make(std::unique_ptr<detail::TweenPlug> plug, float duration, Transform& transform) {
  TweenSystem* system = TweenSystem::Current();
  if (!system) return {};
  return Bind(Tween(system->CreateTween(std::move(plug), duration)), transform);
}

template <class Get, class Set>
Tween Vector(Transform& transform, Vector3 to, float duration, Get get, Set set) {
  // The lambdas outlive this call, so they copy the pointer instead of referring to anything
  // local.
  Transform* t = &transform;
  return Bind(To<Vector3>([t, get] { return (t->*get)(); }, [t, set](Vector3 v) { (t->*set)(v); }, to, duration),
              transform);
}

template <class Get, class Set>
Tween Angles(Transform& transform, Vector3 euler, float duration, RotateMode mode, Get get, Set set) {
  Transform* t = &transform;
  return Make(std::make_unique<RotationPlug>([t, get] { return (t->*get)(); }, [t, set](Vector3 v) { (t->*set)(v); },
                                             euler, mode),
              duration, transform);
}

// One axis (0 x, 1 y) of a position; the other axes are read at each step.
template <class Get, class Set>
Tween Axis(Transform& transform, int axis, float to, float duration, Get get, Set set) {
  // An axis other than 0 means y; z is written back as it was read.
  Transform* t = &transform;
  auto read = [t, get, axis] {
    const Vector3 p = (t->*get)();
    return axis == 0 ? p.x : p.y;
  };
  // Reads the position again right before writing, so MoveX and MoveY can run together. If y has
  // gone from 2 to 3 since the last step, an x step writes back 3.
  auto write = [t, get, set, axis](float v) {
    Vector3 p = (t->*get)();
    (axis == 0 ? p.x : p.y) = v;
    (t->*set)(p);
  };
  return Bind(To<float>(read, write, to, duration), transform);
}

}  // namespace

Tween Move(Transform& transform, Vector3 to, float duration) {
  return Vector(transform, to, duration, &Transform::GetPosition, &Transform::SetPosition);
}
Tween MoveX(Transform& transform, float x, float duration) {
  return Axis(transform, 0, x, duration, &Transform::GetPosition, &Transform::SetPosition);
}
Tween MoveY(Transform& transform, float y, float duration) {
  return Axis(transform, 1, y, duration, &Transform::GetPosition, &Transform::SetPosition);
}
Tween LocalMove(Transform& transform, Vector3 to, float duration) {
  return Vector(transform, to, duration, &Transform::GetLocalPosition, &Transform::SetLocalPosition);
}
Tween LocalMoveX(Transform& transform, float x, float duration) {
  return Axis(transform, 0, x, duration, &Transform::GetLocalPosition, &Transform::SetLocalPosition);
}
Tween LocalMoveY(Transform& transform, float y, float duration) {
  return Axis(transform, 1, y, duration, &Transform::GetLocalPosition, &Transform::SetLocalPosition);
}

Tween Rotate(Transform& transform, Vector3 euler, float duration, RotateMode mode) {
  return Angles(transform, euler, duration, mode, &Transform::GetEulerAngles, &Transform::SetEulerAngles);
}

Tween LocalRotate(Transform& transform, Vector3 euler, float duration, RotateMode mode) {
  return Angles(transform, euler, duration, mode, &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles);
}

Tween Scale(Transform& transform, Vector3 to, float duration) {
  return Vector(transform, to, duration, &Transform::GetLocalScale, &Transform::SetLocalScale);
}

// Proportions are not kept: a scale of (1, 2, 1) tweened to 3 ends at (3, 3, 3).
Tween Scale(Transform& transform, float uniform, float duration) {
  return Scale(transform, Vector3{uniform, uniform, uniform}, duration);
}

Tween Jump(Transform& transform, Vector3 to, float power, int jumps, float duration) {
  Transform* t = &transform;
  // The explicit template argument selects the general Jump that takes a getter and a setter, so
  // this is not a recursive call.
  return Bind(Jump<Vector3>([t] { return t->GetPosition(); }, [t](Vector3 v) { t->SetPosition(v); }, to, power,
                            jumps, duration),
              transform);
}

// The target and the hops are in the parent's space, so a rotated or scaled parent tilts or
// stretches the whole path.
Tween LocalJump(Transform& transform, Vector3 to, float power, int jumps, float duration) {
  Transform* t = &transform;
  return Bind(Jump<Vector3>([t] { return t->GetLocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, to,
                            power, jumps, duration),
              transform);
}

// Strength is in degrees per axis, and an axis with strength 0 stays at its starting angle. Local
// angles are used, so the parent can turn meanwhile without the shake working against it.
Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
  Transform* t = &transform;
  return Bind(Shake([t] { return t->GetLocalEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); },
                    duration, strength, vibrato, randomness, fadeOut),
              transform);
}

}  // namespace tuvari::Tweens
