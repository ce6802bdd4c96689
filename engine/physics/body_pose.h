#pragma once
#include "engine/core/vector2.h"

namespace tuvari {

class Transform;

// The part of a transform's world placement that the 2D physics sees.
struct Pose2D {
  Vector2 position;  // world x, y
  float angle = 0;   // world rotation about z, degrees
  bool operator==(const Pose2D&) const = default;
};

Pose2D ReadPose(const Transform& transform);
// Writes the position and/or the rotation; the world z and the x, y angles are kept.
void WritePose(Transform& transform, const Pose2D& pose, bool position, bool rotation);

}  // namespace tuvari
