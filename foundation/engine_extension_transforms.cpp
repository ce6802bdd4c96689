#include "foundation/engine_extension_transforms.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace tuvari::EngineExtensionMethods {
namespace {

// Reads one of the transform's vectors, lets `edit` change it and writes it back.
template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3), class Edit>
void EditVector(Transform& transform, Edit edit) {
  Vector3 v = (transform.*Get)();
  edit(v);
  (transform.*Set)(v);
}

template <class Edit>
void EditPosition(Transform& transform, Edit edit) {
  EditVector<&Transform::GetPosition, &Transform::SetPosition>(transform, edit);
}
template <class Edit>
void EditLocalPosition(Transform& transform, Edit edit) {
  EditVector<&Transform::GetLocalPosition, &Transform::SetLocalPosition>(transform, edit);
}
template <class Edit>
void EditLocalAngles(Transform& transform, Edit edit) {
  EditVector<&Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles>(transform, edit);
}
template <class Edit>
void EditLocalScale(Transform& transform, Edit edit) {
  EditVector<&Transform::GetLocalScale, &Transform::SetLocalScale>(transform, edit);
}

}  // namespace

void SetPosX(Transform& transform, float x) { EditPosition(transform, [x](Vector3& p) { p.x = x; }); }
void SetPosY(Transform& transform, float y) { EditPosition(transform, [y](Vector3& p) { p.y = y; }); }
void SetPosZ(Transform& transform, float z) { EditPosition(transform, [z](Vector3& p) { p.z = z; }); }
void SetPosXY(Transform& transform, Vector2 xy) {
  EditPosition(transform, [xy](Vector3& p) {
    p.x = xy.x;
    p.y = xy.y;
  });
}

void SetLocalPosX(Transform& transform, float x) { EditLocalPosition(transform, [x](Vector3& p) { p.x = x; }); }
void SetLocalPosY(Transform& transform, float y) { EditLocalPosition(transform, [y](Vector3& p) { p.y = y; }); }
void SetLocalPosZ(Transform& transform, float z) { EditLocalPosition(transform, [z](Vector3& p) { p.z = z; }); }
void SetLocalPosXY(Transform& transform, Vector2 xy) { SetLocalPosXY(transform, xy.x, xy.y); }
void SetLocalPosXY(Transform& transform, float x, float y) {
  EditLocalPosition(transform, [x, y](Vector3& p) {
    p.x = x;
    p.y = y;
  });
}
void SetLocalPos0(Transform& transform) { transform.SetLocalPosition({}); }

void MovePosX(Transform& transform, float dx) { MoveLocalPosX(transform, dx); }
void MovePosY(Transform& transform, float dy) { MoveLocalPosY(transform, dy); }
void MoveLocalPosX(Transform& transform, float dx) { EditLocalPosition(transform, [dx](Vector3& p) { p.x += dx; }); }
void MoveLocalPosY(Transform& transform, float dy) { EditLocalPosition(transform, [dy](Vector3& p) { p.y += dy; }); }
void MoveLocalPos(Transform& transform, Vector3 d) { transform.SetLocalPosition(transform.GetLocalPosition() + d); }

void SetParentAndPos(Transform& transform, Transform* parent, Vector3 pos) {
  transform.SetParent(parent, false);
  transform.SetPosition(pos);
}

void SetParentAndLocalPos(Transform& transform, Transform* parent, Vector3 pos) {
  transform.SetParent(parent, false);
  transform.SetLocalPosition(pos);
}

void SetAngle(Transform& transform, float angle) {
  Vector3 e = transform.GetEulerAngles();
  e.z = angle;
  transform.SetEulerAngles(e);
}
float GetLocalAngle(const Transform& transform) { return transform.GetEulerAngles().z; }

void SetLocalAngle(Transform& transform, float angle) {
  EditLocalAngles(transform, [angle](Vector3& e) { e.z = angle; });
}
void SetLocalAngleZ(Transform& transform, float angle) { SetLocalAngle(transform, angle); }
void SetLocalAngle0(Transform& transform) { SetLocalAngle(transform, 0); }
void AddLocalAngle(Transform& transform, float angle) {
  EditLocalAngles(transform, [angle](Vector3& e) { e.z += angle; });
}
void SetLocalAngleY(Transform& transform, float angle) {
  EditLocalAngles(transform, [angle](Vector3& e) { e.y = angle; });
}
void SetFlipXWithLocalAngleY(Transform& transform, bool flip) { SetLocalAngleY(transform, flip ? 0.0f : 180.0f); }

void SetLocalScaleX(Transform& transform, float x) { EditLocalScale(transform, [x](Vector3& s) { s.x = x; }); }
void SetLocalScaleY(Transform& transform, float y) { EditLocalScale(transform, [y](Vector3& s) { s.y = y; }); }
void SetLocalScaleXY(Transform& transform, float v) {
  EditLocalScale(transform, [v](Vector3& s) {
    s.x = v;
    s.y = v;
  });
}
void SetLocalScale0(Transform& transform) { transform.SetLocalScale({}); }

Tween DoWiggle(Transform& transform, float angle, float duration, Ease ease, int loops) {
  Tweens::Kill(&transform);
  transform.SetLocalEulerAngles({0, 0, -angle});
  return Tweens::LocalRotate(transform, {0, 0, angle}, duration).SetEase(ease).SetLoops(loops, LoopType::Yoyo);
}

}  // namespace tuvari::EngineExtensionMethods
