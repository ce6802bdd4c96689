#include "engine/physics/broad_phase_access.h"

#include <utility>

namespace tuvari {
namespace {

// Names a member the class keeps to itself: an explicit instantiation may name
// any member (the language skips access checks there), and the friend it
// defines hands the member pointer out.
template <class Tag, typename Tag::Type Member>
struct Reveal {
  friend constexpr typename Tag::Type Revealed(Tag) { return Member; }
};

struct FixtureProxies {
  using Type = b2FixtureProxy* b2Fixture::*;
  friend constexpr Type Revealed(FixtureProxies);
};
struct FixtureProxyCount {
  using Type = int32 b2Fixture::*;
  friend constexpr Type Revealed(FixtureProxyCount);
};
struct BroadPhaseTree {
  using Type = b2DynamicTree b2BroadPhase::*;
  friend constexpr Type Revealed(BroadPhaseTree);
};
struct BroadPhaseUnbuffer {
  using Type = void (b2BroadPhase::*)(int32);
  friend constexpr Type Revealed(BroadPhaseUnbuffer);
};

template struct Reveal<FixtureProxies, &b2Fixture::m_proxies>;
template struct Reveal<FixtureProxyCount, &b2Fixture::m_proxyCount>;
template struct Reveal<BroadPhaseTree, &b2BroadPhase::m_tree>;
template struct Reveal<BroadPhaseUnbuffer, &b2BroadPhase::UnBufferMove>;

const b2BroadPhase& BroadPhaseOf(const b2World& world) { return world.GetContactManager().m_broadPhase; }
// The world hands its contact manager out read-only; the world itself is not const here.
b2BroadPhase& BroadPhaseOf(b2World& world) { return const_cast<b2BroadPhase&>(BroadPhaseOf(std::as_const(world))); }

}  // namespace

int32 BroadPhaseAccess::ProxyCount(const b2Fixture& fixture) { return fixture.*Revealed(FixtureProxyCount{}); }

const b2FixtureProxy& BroadPhaseAccess::Proxy(const b2Fixture& fixture, int32 index) {
  return (fixture.*Revealed(FixtureProxies{}))[index];
}

const b2AABB& BroadPhaseAccess::FiledBox(const b2World& world, int32 proxyId) {
  return BroadPhaseOf(world).GetFatAABB(proxyId);
}

bool BroadPhaseAccess::AwaitsPairSearch(const b2World& world, int32 proxyId) {
  return (BroadPhaseOf(world).*Revealed(BroadPhaseTree{})).WasMoved(proxyId);
}

void BroadPhaseAccess::DropPairSearch(b2World& world, int32 proxyId) {
  b2BroadPhase& broadPhase = BroadPhaseOf(world);
  // Off the list of proxies to search from, and no longer marked as moved, so
  // the other proxies' searches pair with it as with any proxy that stood still.
  (broadPhase.*Revealed(BroadPhaseUnbuffer{}))(proxyId);
  (broadPhase.*Revealed(BroadPhaseTree{})).ClearMoved(proxyId);
}

}  // namespace tuvari
