#pragma once
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace tuvari {

// The autopilot birds' tilt: each frame the z angle eases the shortest way
// toward 3 degrees per unit of vertical speed, at 5 x the frame time.
struct AutopilotTilt {
  static constexpr float kDegreesPerSpeed = 3;
  static constexpr float kRate = 5;

  static void Apply(Transform& transform, float verticalSpeed) {
    Vector3 euler = transform.GetEulerAngles();
    euler.z = Mathf::LerpAngle(euler.z, verticalSpeed * kDegreesPerSpeed, kRate * Time::DeltaTime());
    transform.SetEulerAngles(euler);
  }
};

}  // namespace tuvari
