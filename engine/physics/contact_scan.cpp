/*
 * Lists the touching pairs in two passes. The first walks Box2D's contact list; the second runs a
 * box query around each fixture of the enabled kinematic bodies that ask for contacts, and
 * confirms each hit with an exact shape test. Two such bodies overlapping report the same pair
 * twice, once from each side; MakePair orders both alike, so ContactTracker::Update merges them by
 * key.
 */
#include "engine/physics/contact_scan.h"

#include "engine/physics/box2d_math.h"
#include "engine/physics/layer_filter.h"
#include "engine/physics/rigidbody2d.h"

namespace tuvari {
namespace {
// Collects the non-dynamic fixtures whose shapes overlap one kinematic fixture,
// when at least one of the two is a trigger.
class KinematicOverlapQuery final : public b2QueryCallback {
 public:
  KinematicOverlapQuery(b2Fixture& self, const LayerFilter& filter, std::vector<TouchingPair>& out)
      : self_(self), filter_(filter), out_(out) {}

  // Returning true on every path keeps the query going; false would end it at that fixture.
  bool ReportFixture(b2Fixture* other) override {
    b2Body* otherBody = other->GetBody();
    b2Body* ownBody = self_.GetBody();
    // Pairs with a dynamic body already come from the contact list.
    if (otherBody == ownBody || otherBody->GetType() == b2_dynamicBody) return true;
    if (!self_.IsSensor() && !other->IsSensor()) return true;
    // A box query does not consult the world's contact filter, so layers are checked here.
    if (!filter_.Allows(self_, *other)) return true;
    if (!b2TestOverlap(self_.GetShape(), 0, other->GetShape(), 0, ownBody->GetTransform(), otherBody->GetTransform()))
      return true;
    Collider2D* a = ColliderOf(self_);
    Collider2D* b = ColliderOf(*other);
    if (a && b) out_.push_back(ContactTracker::MakePair(*a, *b, true));
    return true;
  }

 private:
  b2Fixture& self_;
  const LayerFilter& filter_;
  std::vector<TouchingPair>& out_;
};

void AddKinematicTriggerOverlaps(b2World& world, const LayerFilter& filter, std::vector<TouchingPair>& out) {
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    // A disabled body has no broad-phase proxies, so GetAABB below would have no box to read.
    if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
    const Rigidbody2D* rigidbody = RigidbodyOf(*body);
    if (!rigidbody || !rigidbody->GetKinematicContacts()) continue;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      KinematicOverlapQuery query(*fixture, filter, out);
      world.QueryAABB(&query, fixture->GetAABB(0));
    }
  }
}
}  // namespace

std::vector<TouchingPair> ScanTouching(b2World& world, const LayerFilter& filter) {
  std::vector<TouchingPair> out;
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D creates a contact as soon as the boxes overlap; IsTouching tells that the shapes
    // themselves meet.
    if (!contact->IsTouching() || !contact->IsEnabled()) continue;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(*fa);
    Collider2D* b = ColliderOf(*fb);
    if (a && b) out.push_back(ContactTracker::MakePair(*a, *b, fa->IsSensor() || fb->IsSensor()));
  }
  AddKinematicTriggerOverlaps(world, filter, out);
  return out;
}

}  // namespace tuvari
