/*
 * Prepares collider outlines for Box2D: ColliderToBody builds the matrix, TransformOutline applies
 * it, and the two predicates judge the resulting polygon.
 */
#include "engine/physics/collider_shape.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/game_object.h"

namespace tuvari {

Matrix4x4 ColliderToBody(const GameObject& collider, const GameObject* bodyObject) {
  const GameObject& root = bodyObject ? *bodyObject : collider;
  Matrix4x4 chain = Matrix4x4::Identity();
  for (const GameObject* o = &collider; o && o != &root; o = o->GetParent()) {
    const Transform& t = o->GetTransform();
    // Walking upwards, each parent's placement is multiplied on the left, so it applies after its
    // child's. The root is left out; when the collider is the root, the chain stays identity.
    chain = Matrix4x4::TRS(t.GetLocalPosition(), t.GetLocalEulerAngles(), t.GetLocalScale()) * chain;
  }
  return Matrix4x4::TRS({}, {}, root.GetTransform().GetLossyScale()) * chain;
}

std::vector<Vector2> TransformOutline(const std::vector<Vector2>& outline, const Matrix4x4& matrix) {
  std::vector<Vector2> out;
  out.reserve(outline.size());
  for (Vector2 p : outline) out.push_back(matrix.MultiplyPoint(Vector3(p)).XY());
  return out;
}

bool IsSimulatable(const std::vector<Vector2>& polygon) {
  const size_t n = polygon.size();
  if (n < 3 || n > static_cast<size_t>(b2_maxPolygonVertices)) return false;
  float twiceArea = 0;
  for (size_t i = 0; i < n; ++i) {
    // The modulo closes the outline, pairing the last corner with the first.
    Vector2 p = polygon[i], q = polygon[(i + 1) % n];
    if (Vector2::Distance(p, q) < b2_linearSlop) return false;
    twiceArea += p.x * q.y - q.x * p.y;
  }
  // The shoelace sum is signed by winding, so fabs accepts both directions; a unit square gives 2.
  return std::fabs(twiceArea) > 1e-5f;
}

bool SamePolygon(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::fabs(a[i].x - b[i].x) > 1e-5f || std::fabs(a[i].y - b[i].y) > 1e-5f) return false;
  return true;
}

}  // namespace tuvari
