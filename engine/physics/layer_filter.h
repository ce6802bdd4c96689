#pragma once
#include <box2d/box2d.h>

namespace tuvari {

class PhysicsSystem;

// Lets two fixtures touch unless their colliders' layers ignore each other in
// the system's matrix (32 layers; the physics engine's own filter has only 16
// category bits, so it is replaced).
class LayerFilter final : public b2ContactFilter {
 public:
  explicit LayerFilter(const PhysicsSystem& system) : system_(system) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return Allows(*a, *b); }
  bool Allows(const b2Fixture& a, const b2Fixture& b) const;

 private:
  const PhysicsSystem& system_;
};

}  // namespace tuvari
