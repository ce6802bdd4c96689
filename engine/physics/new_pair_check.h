#pragma once
#include <box2d/box2d.h>

#include <array>
#include <vector>

#include "engine/physics/physics_system.h"

namespace tuvari {

// Tells whether the physics engine's coming pair search from a body's shapes
// can start a contact. The search pairs each shape with every shape whose
// filed box overlaps its own, and starts a contact only for a pair on two
// bodies, at least one of them dynamic, whose layers meet and that has no
// contact yet; the check asks the same of the same boxes. One lives as long as
// its physics system and keeps its lists from step to step.
class NewPairCheck {
 public:
  explicit NewPairCheck(const PhysicsSystem& system) : system_(system) {}

  // Takes the filed boxes of every shape in the world as they stand.
  void Gather(const b2World& world);
  bool CanFindNewPair(const b2Body& body) const;

 private:
  struct Proxy {
    b2AABB box;
    const b2Fixture* fixture;
    int32 child;
  };

  template <class Fn>
  void ForEachProxy(const b2Body& body, Fn&& fn) const;
  // Whether one of the body's proxies pairs with a new shape on any layer its own meets.
  bool CanPair(const Proxy& own, int layer) const;
  static bool StartsContact(const Proxy& own, const Proxy& other);
  static bool InContact(const Proxy& own, const Proxy& other);

  const PhysicsSystem& system_;
  const b2World* world_ = nullptr;
  std::array<std::vector<Proxy>, PhysicsSystem::kLayerCount> byLayer_;
};

}  // namespace tuvari
