#pragma once
// Conversions between the engine's types and Box2D's (physics sources only).
#include <box2d/box2d.h>

#include <cstdint>

#include "engine/core/vector2.h"

namespace tuvari {

class Collider2D;
class Rigidbody2D;

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// Every fixture belongs to a collider; every body to a Rigidbody2D, except the
// static bodies of colliders without one (null). Box2D 2.4 reads user data
// through non-const accessors only; reading does not change the fixture or body.
inline Collider2D* ColliderOf(const b2Fixture& fixture) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}
inline Rigidbody2D* RigidbodyOf(const b2Body& body) {
  return reinterpret_cast<Rigidbody2D*>(const_cast<b2Body&>(body).GetUserData().pointer);
}
template <class T>
uintptr_t UserPointer(T* owner) {
  return reinterpret_cast<uintptr_t>(owner);
}

}  // namespace tuvari
