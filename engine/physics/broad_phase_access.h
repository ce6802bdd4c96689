#pragma once
#include <box2d/box2d.h>

namespace tuvari {

// The few broad-phase details Box2D 2.4.1 keeps to itself that the physics
// system needs in order to drop a pair search that can find nothing new: a
// fixture's proxies, whether a proxy waits for the next pair search, and
// taking it off that list. They name b2BroadPhase and b2Fixture members, so a
// Box2D whose types differ stops the build here rather than misbehaving.
namespace BroadPhaseAccess {

// The fixture's broad-phase proxies: one per shape child while its body is in the world.
int32 ProxyCount(const b2Fixture& fixture);
const b2FixtureProxy& Proxy(const b2Fixture& fixture, int32 index);
// The proxy's box as the broad phase files it (the shape's box, grown).
const b2AABB& FiledBox(const b2World& world, int32 proxyId);
// Whether the proxy was re-filed since the last pair search, so that the next
// one searches the broad phase for pairs with it.
bool AwaitsPairSearch(const b2World& world, int32 proxyId);
// Takes the proxy off the next pair search, as if it had not been re-filed.
void DropPairSearch(b2World& world, int32 proxyId);

}  // namespace BroadPhaseAccess

}  // namespace tuvari
