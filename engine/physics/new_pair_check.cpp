/*
 * Foretells whether Box2D's next pair search could start a contact for a body. Gather must run
 * first: it sets world_, through which boxes are read, and sorts every proxy by layer so that
 * ignored layers are passed over as a whole. Answers hold as long as boxes, contacts and layers
 * stay as they were gathered.
 */
#include "engine/physics/new_pair_check.h"

#include "engine/physics/box2d_math.h"
#include "engine/physics/broad_phase_access.h"
#include "engine/physics/collider2d.h"

namespace tuvari {

void NewPairCheck::Gather(const b2World& world) {
  world_ = &world;
  // Clearing keeps each vector's capacity, so later steps can refill the lists without allocating
  // again.
  for (std::vector<Proxy>& proxies : byLayer_) proxies.clear();
  for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext())
    ForEachProxy(*body, [this](const Proxy& proxy, int layer) { byLayer_[layer].push_back(proxy); });
}

bool NewPairCheck::CanFindNewPair(const b2Body& body) const {
  bool found = false;
  // Every proxy is visited, but once one pairs the short circuit skips the costly check for the
  // rest.
  ForEachProxy(body, [&](const Proxy& own, int layer) { found = found || CanPair(own, layer); });
  return found;
}

bool NewPairCheck::CanPair(const Proxy& own, int layer) const {
  for (int other = 0; other < PhysicsSystem::kLayerCount; ++other) {
    if (byLayer_[other].empty() || system_.GetIgnoreLayerCollision(layer, other)) continue;
    for (const Proxy& proxy : byLayer_[other])
      if (StartsContact(own, proxy)) return true;
  }
  return false;
}

template <class Fn>
void NewPairCheck::ForEachProxy(const b2Body& body, Fn&& fn) const {
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    // A fixture without a collider pairs with nothing (LayerFilter).
    const Collider2D* collider = ColliderOf(*fixture);
    if (!collider) continue;
    for (int32 i = 0; i < BroadPhaseAccess::ProxyCount(*fixture); ++i) {
      const b2FixtureProxy& proxy = BroadPhaseAccess::Proxy(*fixture, i);
      fn(Proxy{BroadPhaseAccess::FiledBox(*world_, proxy.proxyId), fixture, proxy.childIndex}, collider->builtLayer_);
    }
  }
}

bool NewPairCheck::StartsContact(const Proxy& own, const Proxy& other) {
  const b2Body* a = own.fixture->GetBody();
  const b2Body* b = other.fixture->GetBody();
  // The lists also contain the body's own proxies, which the same-body test drops.
  if (a == b || !b2TestOverlap(own.box, other.box)) return false;
  if (a->GetType() != b2_dynamicBody && b->GetType() != b2_dynamicBody) return false;
  return !InContact(own, other);
}

// Looks for a contact between exactly these two child shapes; two fixtures may share several
// contacts, one for each pair of children. Box2D lists a contact from box overlap on, so one whose
// shapes do not touch yet counts too.
bool NewPairCheck::InContact(const Proxy& own, const Proxy& other) {
  const b2Body* otherBody = other.fixture->GetBody();
  // A contact is linked into the lists of both its bodies, so walking one side is enough.
  for (const b2ContactEdge* edge = own.fixture->GetBody()->GetContactList(); edge; edge = edge->next) {
    if (edge->other != otherBody) continue;
    const b2Contact& c = *edge->contact;
    // Box2D may store the pair either way round, so both orders are compared.
    const bool forward = c.GetFixtureA() == own.fixture && c.GetChildIndexA() == own.child &&
                         c.GetFixtureB() == other.fixture && c.GetChildIndexB() == other.child;
    const bool backward = c.GetFixtureA() == other.fixture && c.GetChildIndexA() == other.child &&
                          c.GetFixtureB() == own.fixture && c.GetChildIndexB() == own.child;
    if (forward || backward) return true;
  }
  return false;
}

}  // namespace tuvari
