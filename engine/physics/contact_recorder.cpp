/*
 * Saves how each solid contact began while the world steps: the points, the normal and both
 * bodies' velocities, stored under an order-independent pair key that ContactTracker later looks
 * up.
 */
#include "engine/physics/contact_recorder.h"

#include "engine/physics/box2d_math.h"

namespace tuvari {

void ContactRecorder::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  if (fa->IsSensor() || fb->IsSensor()) return;
  const Collider2D* a = ColliderOf(*fa);
  const Collider2D* b = ColliderOf(*fb);
  if (!a || !b) return;
  const ColliderPairKey key = ContactTracker::PairKey(*a, *b);
  // When a pair begins several contacts in one step, the first one recorded stands for it.
  if (starts_.contains(key)) return;

  b2WorldManifold world;
  contact->GetWorldManifold(&world);
  ContactStart start;
  // Box2D's normal points from fixture A to B, but the key is sorted by id, so A's collider is
  // kept to recover the direction.
  start.first = a;
  start.normal = FromB2(world.normal);
  for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
    start.points.push_back(FromB2(world.points[i]));
    start.separations.push_back(world.separations[i]);
  }
  start.firstVelocity = FromB2(fa->GetBody()->GetLinearVelocity());
  start.secondVelocity = FromB2(fb->GetBody()->GetLinearVelocity());
  starts_.emplace(key, std::move(start));
}

}  // namespace tuvari
