#pragma once
#include <vector>

#include "engine/core/matrix4x4.h"
#include "engine/core/vector2.h"

namespace tuvari {

class GameObject;

// Maps the collider object's local space into its body's space: the body's
// rigid placement (position, z rotation) removed, its scale and the local
// placements of the objects in between kept. Without a body object the
// collider's own rigid placement is removed instead. Built from local values
// only, so a moving body does not make the shape jitter.
Matrix4x4 ColliderToBody(const GameObject& collider, const GameObject* bodyObject);

std::vector<Vector2> TransformOutline(const std::vector<Vector2>& outline, const Matrix4x4& matrix);

// A polygon the physics engine accepts: at least three corners, no edge shorter
// than its welding distance, a real area, at most its corner limit.
bool IsSimulatable(const std::vector<Vector2>& polygon);

// Equal within float noise.
bool SamePolygon(const std::vector<Vector2>& a, const std::vector<Vector2>& b);

}  // namespace tuvari
