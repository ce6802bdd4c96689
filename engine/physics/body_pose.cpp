/*
 * Carries x, y and the z angle between a transform and a flat pose.
 */
#include "engine/physics/body_pose.h"

#include "engine/core/transform.h"

namespace tuvari {

Pose2D ReadPose(const Transform& transform) {
  const Vector3 p = transform.GetPosition();
  return {{p.x, p.y}, transform.GetEulerAngles().z};
}

void WritePose(Transform& transform, const Pose2D& pose, bool position, bool rotation) {
  if (position) {
    const float z = transform.GetPosition().z;
    transform.SetPosition({pose.position.x, pose.position.y, z});
  }
  if (rotation) {
    // The setter takes all three angles, so x and y are read first and written back unchanged.
    const Vector3 e = transform.GetEulerAngles();
    transform.SetEulerAngles({e.x, e.y, pose.angle});
  }
}

}  // namespace tuvari
