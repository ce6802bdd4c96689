#include "engine/physics/physics_system.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/physics/box2d_math.h"
#include "engine/physics/broad_phase_access.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_recorder.h"
#include "engine/physics/contact_scan.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/layer_filter.h"
#include "engine/physics/new_pair_check.h"
#include "engine/physics/rigidbody2d.h"

namespace tuvari {
namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

bool ValidLayer(int layer) { return layer >= 0 && layer < PhysicsSystem::kLayerCount; }

// Game code may run (through exits) while these lists are walked: walk copies,
// and skip entries that left meanwhile (their memory lives until the frame's end).
template <class T>
std::vector<T*> Snapshot(const std::vector<T*>& list) {
  return list;
}

template <class Fn>
void ForEachProxyOf(const b2Body& body, Fn&& fn) {
  for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
    for (int32 i = 0; i < BroadPhaseAccess::ProxyCount(*f); ++i) fn(BroadPhaseAccess::Proxy(*f, i).proxyId);
}
}  // namespace

PhysicsSystem::PhysicsSystem()
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      contacts_(std::make_unique<ContactTracker>()),
      recorder_(std::make_unique<ContactRecorder>()),
      filter_(std::make_unique<LayerFilter>(*this)),
      pairCheck_(std::make_unique<NewPairCheck>(*this)) {
  masks_.fill(0xFFFFFFFFu);
  world_->SetAllowSleeping(false);
  world_->SetContactListener(recorder_.get());
  world_->SetContactFilter(filter_.get());
}

PhysicsSystem::~PhysicsSystem() {
  // Components leave before their engine's systems go; should any be left,
  // unhook them so they never reach into the freed world.
  for (Collider2D* c : colliders_) {
    c->fixture_ = nullptr;
    c->ownBody_ = nullptr;
    c->system_ = nullptr;
  }
  for (Rigidbody2D* b : bodies_) {
    b->body_ = nullptr;
    b->system_ = nullptr;
  }
  world_->SetContactListener(nullptr);
  world_->SetContactFilter(nullptr);
  world_.reset();
}

PhysicsSystem& PhysicsSystem::Of(Engine& engine) {
  if (PhysicsSystem* existing = engine.GetSystem<PhysicsSystem>()) return *existing;
  return engine.AddSystem<PhysicsSystem>();
}

Vector2 PhysicsSystem::GetGravity() const { return FromB2(world_->GetGravity()); }
void PhysicsSystem::SetGravity(Vector2 gravity) { world_->SetGravity(ToB2(gravity)); }

void PhysicsSystem::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
    Log::Warning("IgnoreLayerCollision: layers must be 0 to 31, got " + std::to_string(layerA) + " and " +
                 std::to_string(layerB) + ".");
    return;
  }
  const uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
  if (ignore) {
    masks_[layerA] &= ~bitB;
    masks_[layerB] &= ~bitA;
  } else {
    masks_[layerA] |= bitB;
    masks_[layerB] |= bitA;
  }
  // Existing contacts are filtered again at the next step.
  for (Collider2D* c : colliders_)
    if (c->fixture_) c->fixture_->Refilter();
}

bool PhysicsSystem::GetIgnoreLayerCollision(int layerA, int layerB) const {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
  return (masks_[layerA] & (1u << layerB)) == 0;
}

void PhysicsSystem::Register(Rigidbody2D& body) {
  body.system_ = this;
  bodies_.push_back(&body);
}

void PhysicsSystem::Unregister(Rigidbody2D& body) {
  std::erase(bodies_, &body);
  body.system_ = nullptr;
}

void PhysicsSystem::Register(Collider2D& collider) {
  collider.system_ = this;
  collider.id_ = NextColliderId();
  colliders_.push_back(&collider);
}

void PhysicsSystem::Unregister(Collider2D& collider) {
  contacts_->Forget(collider);
  std::erase(colliders_, &collider);
  collider.system_ = nullptr;
}

void PhysicsSystem::RemoveCollidersOf(const Rigidbody2D& body) {
  for (Collider2D* c : Snapshot(colliders_))
    if (c->system_ == this && c->fixture_ && body.body_ && c->fixture_->GetBody() == body.body_) c->LeaveWorld();
}

void PhysicsSystem::EndContactsOf(const Rigidbody2D& body) {
  for (Collider2D* c : Snapshot(colliders_))
    if (c->system_ == this && c->fixture_ && body.body_ && c->fixture_->GetBody() == body.body_) contacts_->Remove(*c);
}

void PhysicsSystem::OnFixedStep(float seconds) {
  if (seconds <= 0) return;
  SyncBeforeStep();
  recorder_->Clear();
  world_->Step(seconds, kVelocityIterations, kPositionIterations);
  PullPoses();
  contacts_->Update(ScanTouching(*world_, *filter_), recorder_->Starts());
  recorder_->Clear();
}

void PhysicsSystem::SyncBeforeStep() {
  // Bodies first, so that colliders attach to bodies that are in place.
  for (Rigidbody2D* b : Snapshot(bodies_)) {
    if (b->system_ != this) continue;
    b->RefreshInWorld();
    if (b->IsInWorld()) b->PushPose();
  }
  for (Collider2D* c : Snapshot(colliders_))
    if (c->system_ == this) c->SyncShape();
  SkipIdleTurnSearches();
}

bool PhysicsSystem::AwaitsPairSearch(const b2Body& body) const {
  bool awaits = false;
  ForEachProxyOf(body, [&](int32 id) { awaits = awaits || BroadPhaseAccess::AwaitsPairSearch(*world_, id); });
  return awaits;
}

void PhysicsSystem::SkipIdleTurnSearches() {
  // Every shape is filed now and no game code runs before the step. A push
  // tells the world to search for pairs as the step begins, so the boxes and
  // contacts checked here are the ones that search reads, and a search dropped
  // here would have started nothing. The boxes are gathered once, before the
  // first search is dropped (dropping one changes no box and no contact).
  skippedCount_ = 0;
  if (!turnSearchSkipping_) return;
  bool gathered = false;
  for (Rigidbody2D* b : bodies_) {
    if (!b->onlyTurned_ || !b->IsInWorld() || !AwaitsPairSearch(*b->body_)) continue;
    if (!gathered) {
      pairCheck_->Gather(*world_);
      gathered = true;
    }
    if (pairCheck_->CanFindNewPair(*b->body_)) continue;
    ForEachProxyOf(*b->body_, [this](int32 id) { BroadPhaseAccess::DropPairSearch(*world_, id); });
    ++skippedCount_;
  }
}

void PhysicsSystem::PullPoses() {
  for (Rigidbody2D* b : bodies_) {
    b->stepForce_ = 0;
    if (b->IsInWorld() && b->GetBodyType() != RigidbodyType2D::Static) b->PullPose();
  }
}

}  // namespace tuvari
