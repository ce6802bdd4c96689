#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector2.h"

namespace tuvari {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// One point where two solid colliders touch.
struct ContactPoint2D {
  Vector2 point;          // world position
  Vector2 normal;         // unit, from the other collider towards this side's one
  float separation = 0;   // world units; negative while the shapes overlap
};

// What OnCollisionEnter2D receives. The pointers are valid during the call only.
struct Collision2D {
  Collider2D* collider = nullptr;          // the other party's collider
  Collider2D* otherCollider = nullptr;     // this side's own collider
  Rigidbody2D* rigidbody = nullptr;        // the other party's body; null for a collider without one
  Rigidbody2D* otherRigidbody = nullptr;   // this side's body; null for a collider without one
  Vector2 relativeVelocity;                // the other's velocity minus this side's, at first touch
  std::vector<ContactPoint2D> contacts;

  // The other party's object and transform.
  GameObject& GetGameObject() const;
  Transform& GetTransform() const;
  const std::string& GetTag() const;
  bool CompareTag(std::string_view tag) const;
  int GetContactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace tuvari
