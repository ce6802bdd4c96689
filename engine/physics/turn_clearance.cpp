/*
 * Decides whether a body's waiting turn can make no difference to the coming step. Gather has to
 * run first, just before that step: it keeps the step length and gravity and files the boxes of
 * enabled bodies by layer. IsClear then builds the waiting body's boxes in the same way and tests
 * them against those lists. One possible meeting, or one body that may spin on a layer that
 * matters, is enough for a false answer.
 */
#include "engine/physics/turn_clearance.h"

#include <algorithm>

#include "engine/physics/box2d_math.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace tuvari {
namespace {
// Sensors only report overlaps at the step's start: a small gap beside the travel.
constexpr float kSensorGap = b2_aabbExtension;
// Solid shapes: far enough that the pose is exact for several steps of travel
// before the physics engine's grown boxes pair them.
constexpr float kSolidGap = 1;
constexpr float kSolidSteps = 8;
constexpr float kTravelSlack = 1.01f;

b2AABB Grown(b2AABB box, float by) {
  box.lowerBound -= b2Vec2(by, by);
  box.upperBound += b2Vec2(by, by);
  return box;
}
}  // namespace

void TurnClearance::Gather(const b2World& world, float step) {
  step_ = step;
  gravity_ = world.GetGravity();
  for (std::vector<Shape>& shapes : byLayer_) shapes.clear();
  for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (!body->IsEnabled()) continue;
    ForEachShape(*body, [this](const Shape& shape, int layer) { byLayer_[layer].push_back(shape); });
  }
}

// A body without shapes counts as clear. The body must be enabled, because ForEachShape reads the
// boxes its fixtures hold in the world.
bool TurnClearance::IsClear(const Rigidbody2D& waiting) const {
  bool clear = true;
  ForEachShape(*waiting.body_, [&](const Shape& own, int layer) { clear = clear && Clear(own, layer); });
  return clear;
}

float TurnClearance::Travel(const b2Body& body) const {
  const float speed = body.GetLinearVelocity().Length();
  switch (body.GetType()) {
    case b2_staticBody: return 0;
    case b2_kinematicBody:
      if (body.GetAngularVelocity() != 0) return -1;
      return step_ * speed * kTravelSlack + b2_linearSlop;
    case b2_dynamicBody: break;
  }
  // A spinning box has no simple bound, so -1 tells Clear to give up whatever the distance.
  if (!body.IsFixedRotation() || body.GetAngularVelocity() != 0) return -1;
  const Rigidbody2D* rigidbody = RigidbodyOf(body);
  const float force = rigidbody ? rigidbody->stepForce_ : 0;
  const float pull = gravity_.Length() * std::abs(body.GetGravityScale()) + force / body.GetMass();
  // Uses the highest speed the pull can give by the end of the step, capped at Box2D's largest
  // move per step. With step 0.02, speed 5 and pull 10 this is 0.02 * (5 + 0.2) = 0.104 before
  // slack and slop.
  return std::min(step_ * (speed + step_ * pull), b2_maxTranslation) * kTravelSlack + b2_linearSlop;
}

template <class Fn>
void TurnClearance::ForEachShape(const b2Body& body, Fn&& fn) const {
  const Rigidbody2D* rigidbody = RigidbodyOf(body);
  const bool turns = rigidbody && rigidbody->turnWaits_;
  b2Transform turned;
  if (turns) turned.Set(body.GetPosition(), rigidbody->waitingAngle_);
  const float travel = Travel(body);
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    const Collider2D* collider = ColliderOf(*fixture);
    if (!collider) continue;
    for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      b2AABB box = fixture->GetAABB(child);
      if (turns) {
        b2AABB after;
        fixture->GetShape()->ComputeAABB(&after, turned, child);
        box.Combine(after);
      }
      fn(Shape{box, travel, &body, !fixture->IsSensor()}, collider->builtLayer_);
    }
  }
}

bool TurnClearance::Clear(const Shape& own, int layer) const {
  if (own.travel < 0) return false;
  for (int other = 0; other < PhysicsSystem::kLayerCount; ++other) {
    if (byLayer_[other].empty() || system_.GetIgnoreLayerCollision(layer, other)) continue;
    for (const Shape& shape : byLayer_[other]) {
      // Gather filed the waiting body's own shapes too, and they would always overlap.
      if (shape.body == own.body) continue;
      if (shape.travel < 0) return false;
      const float travel = own.travel + shape.travel;
      // The gap holds the travel of both bodies, so growing one box is enough. For a joint travel
      // of 0.1, two solid shapes need 1 + 8 * 0.1 = 1.8 units.
      const float gap = own.solid && shape.solid ? kSolidGap + kSolidSteps * travel : kSensorGap + travel;
      if (b2TestOverlap(Grown(own.box, gap), shape.box)) return false;
    }
  }
  return true;
}

}  // namespace tuvari
