#pragma once
#include <bit>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace tuvari::testing {

// A fingerprint of the physical state of every object in the engine, to the
// bit: each body's position, angle, velocities and whether it is in the world,
// and each collider's placement and whether it takes part. Two runs that
// differ anywhere in what the physics saw or did give different values.
class BodyChecksum {
 public:
  static uint64_t Of(const Engine& engine) {
    BodyChecksum sum;
    for (const Rigidbody2D* body : engine.FindObjectsOfType<Rigidbody2D>(true)) {
      sum.Add(body->GetPosition());
      sum.Add(body->GetRotation());
      sum.Add(body->GetVelocity());
      sum.Add(body->GetAngularVelocity());
      sum.Add(body->IsInWorld());
    }
    for (const Collider2D* collider : engine.FindObjectsOfType<Collider2D>(true)) {
      const Transform& transform = collider->GetTransform();
      sum.Add(transform.GetPosition());
      sum.Add(transform.GetEulerAngles().z);
      sum.Add(collider->IsActiveAndEnabled());
    }
    return sum.value_;
  }

 private:
  void AddBits(uint32_t bits) {
    for (int i = 0; i < 4; ++i) {
      value_ ^= (bits >> (8 * i)) & 0xFF;
      value_ *= 1099511628211ull;  // FNV-1a
    }
  }
  void Add(float f) { AddBits(std::bit_cast<uint32_t>(f)); }
  void Add(bool b) { AddBits(b ? 1 : 0); }
  void Add(Vector2 v) {
    Add(v.x);
    Add(v.y);
  }
  void Add(Vector3 v) {
    Add(v.x);
    Add(v.y);
    Add(v.z);
  }

  uint64_t value_ = 14695981039346656037ull;
};

}  // namespace tuvari::testing
