/*
 * Advances the local z angle by frame time, so the turning speed does not depend on the frame
 * rate.
 */
#include "foundation/simple_rotate.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace tuvari {

void SimpleRotate::Update() {
  Transform& t = GetTransform();
  Vector3 euler = t.GetLocalEulerAngles();
  euler.z += kDegreesPerSecond * Time::DeltaTime();
  t.SetLocalEulerAngles(euler);
}

}  // namespace tuvari
