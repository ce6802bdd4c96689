#pragma once
#include "engine/core/transform.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

// Placement shortcuts of EngineExtensionMethods (angles in degrees).
namespace tuvari::EngineExtensionMethods {

// One or two components of the world position.
void SetPosX(Transform& transform, float x);
void SetPosY(Transform& transform, float y);
void SetPosZ(Transform& transform, float z);
void SetPosXY(Transform& transform, Vector2 xy);

// Components of the local position; the XY forms keep z.
void SetLocalPosX(Transform& transform, float x);
void SetLocalPosY(Transform& transform, float y);
void SetLocalPosZ(Transform& transform, float z);
void SetLocalPosXY(Transform& transform, Vector2 xy);
void SetLocalPosXY(Transform& transform, float x, float y);
void SetLocalPos0(Transform& transform);

// Additions to the local position (the Pos forms too).
void MovePosX(Transform& transform, float dx);
void MovePosY(Transform& transform, float dy);
void MoveLocalPosX(Transform& transform, float dx);
void MoveLocalPosY(Transform& transform, float dy);
void MoveLocalPos(Transform& transform, Vector3 d);

// Attaches to `parent` keeping the local placement, then sets the world or the local position.
void SetParentAndPos(Transform& transform, Transform* parent, Vector3 pos);
void SetParentAndLocalPos(Transform& transform, Transform* parent, Vector3 pos);

// The z angle of the world rotation; GetLocalAngle reads the world one too.
void SetAngle(Transform& transform, float angle);
float GetLocalAngle(const Transform& transform);
// The local z angle (set, zero, add) and the local y angle.
void SetLocalAngle(Transform& transform, float angle);
void SetLocalAngleZ(Transform& transform, float angle);
void SetLocalAngle0(Transform& transform);
void AddLocalAngle(Transform& transform, float angle);
void SetLocalAngleY(Transform& transform, float angle);
// Local y angle 0 when flip is true, 180 when false.
void SetFlipXWithLocalAngleY(Transform& transform, bool flip);

// Local scale: x, y, (v, v, current z), zero.
void SetLocalScaleX(Transform& transform, float x);
void SetLocalScaleY(Transform& transform, float y);
void SetLocalScaleXY(Transform& transform, float v);
void SetLocalScale0(Transform& transform);

// Stops the transform's tweens where they are, turns it to -angle about z and
// swings it to +angle over `duration`, `loops` loops back and forth.
Tween DoWiggle(Transform& transform, float angle, float duration, Ease ease, int loops);

}  // namespace tuvari::EngineExtensionMethods
