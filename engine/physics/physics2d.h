#pragma once
#include "engine/core/vector2.h"

namespace tuvari {

// Static view of the current engine's physics (PhysicsSystem), named like the
// engine this mirrors. Without a current engine the calls do nothing.
class Physics2D {
 public:
  // World units per second squared; (0, -9.81) by default.
  static Vector2 Gravity();
  static void SetGravity(Vector2 gravity);
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace tuvari
