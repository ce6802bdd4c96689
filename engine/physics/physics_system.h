#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/vector2.h"

class b2World;

namespace tuvari {

class Engine;
class Rigidbody2D;
class Collider2D;
class ContactTracker;
class ContactRecorder;
class LayerFilter;
class TurnClearance;

// The 2D physics world of an engine, stepped once per engine fixed step.
//
// Each fixed step, in this order:
//   1. bodies and colliders catch up with their components and transforms
//      (poses moved by scripts or tweens are pushed, shapes rebuilt when changed;
//      a turn alone may wait while the body is clear of everything, see
//      SetDeferredTurns);
//   2. one world step of the fixed step's length (gravity (0, -9.81) by default);
//   3. moving bodies write their poses back to their transforms;
//   4. the contacts found are compared with the previous step's: trigger exits
//      are sent first, then trigger and collision enters (in contact order).
// The world is never locked while game code runs: contacts are only recorded
// during the world step and delivered after it.
class PhysicsSystem final : public EngineSystem {
 public:
  static constexpr int kLayerCount = 32;

  PhysicsSystem();
  ~PhysicsSystem() override;

  // The engine's physics system, added on first use.
  static PhysicsSystem& Of(Engine& engine);

  // World units per second squared.
  Vector2 GetGravity() const;
  void SetGravity(Vector2 gravity);

  // Objects on the two layers (GameObject::SetLayer, 0..31) make no contacts
  // with each other; a layer may ignore itself ("Bird" vs "Bird").
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  // A body whose transform only turns (with fixed rotation and its centre of
  // mass on its origin, as a tilting bird) keeps its old angle in the world
  // while its shapes are clear of everything they could meet in the step, and
  // takes the new one once they come near: re-filing it in the broad phase
  // every step is what a turn costs. What the bodies do, touch and report is
  // the same either way. On by default; off pushes every turn at the next
  // step, the waiting ones included.
  void SetDeferredTurns(bool deferred) { deferredTurns_ = deferred; }
  bool GetDeferredTurns() const { return deferredTurns_; }
  // Bodies whose turn waited through the last step.
  int WaitingTurns() const { return waitingCount_; }

  void OnFixedStep(float seconds) override;

 private:
  friend class Rigidbody2D;
  friend class Collider2D;

  b2World& World() { return *world_; }
  ContactTracker& Contacts() { return *contacts_; }
  uint64_t NextColliderId() { return nextColliderId_++; }

  void Register(Rigidbody2D& body);
  void Unregister(Rigidbody2D& body);
  void Register(Collider2D& collider);
  void Unregister(Collider2D& collider);
  // Every collider whose shape sits on the body leaves the world.
  void RemoveCollidersOf(const Rigidbody2D& body);
  // Ends the contacts of the colliders on the body (exits sent), shapes kept.
  void EndContactsOf(const Rigidbody2D& body);

  void SyncBeforeStep(float seconds);
  // Turns wait only while the body stays clear of the other shapes.
  void SettleTurnsInReach(float seconds);
  void PullPoses();

  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactTracker> contacts_;
  std::unique_ptr<ContactRecorder> recorder_;
  std::unique_ptr<LayerFilter> filter_;
  std::unique_ptr<TurnClearance> clearance_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::array<uint32_t, kLayerCount> masks_;
  uint64_t nextColliderId_ = 1;
  bool deferredTurns_ = true;
  int waitingCount_ = 0;
};

}  // namespace tuvari
