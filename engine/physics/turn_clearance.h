#pragma once
#include <box2d/box2d.h>

#include <array>
#include <vector>

#include "engine/physics/physics_system.h"

namespace tuvari {

class Rigidbody2D;

// Tells whether a body whose turn waits (its angle in the world lags its
// transform's, Rigidbody2D) is clear, for the coming step, of every shape it
// could meet: its shapes at the old and at the new angle against every other
// shape whose layers meet theirs, both grown by how far their bodies can travel
// in the step. Clear means the step comes out the same whichever angle it has.
// Solid shapes that could hit each other are kept much further apart, so that
// the pose is exact for several steps before the physics engine pairs them.
// One lives as long as its physics system and keeps its lists from step to step.
class TurnClearance {
 public:
  explicit TurnClearance(const PhysicsSystem& system) : system_(system) {}

  // Takes the shapes of the world as they stand just before a step of `step` seconds.
  void Gather(const b2World& world, float step);
  bool IsClear(const Rigidbody2D& waiting) const;

 private:
  struct Shape {
    b2AABB box;    // at the old and at the new angle for a waiting body
    float travel;  // how far its body can move in the step; < 0: it may spin
    const b2Body* body;
    bool solid;
  };

  float Travel(const b2Body& body) const;
  // The shapes of the body, each filed under its collider's layer.
  template <class Fn>
  void ForEachShape(const b2Body& body, Fn&& fn) const;
  bool Clear(const Shape& own, int layer) const;

  const PhysicsSystem& system_;
  float step_ = 0;
  b2Vec2 gravity_{0, 0};
  std::array<std::vector<Shape>, PhysicsSystem::kLayerCount> byLayer_;
};

}  // namespace tuvari
