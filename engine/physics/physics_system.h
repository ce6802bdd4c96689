#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/vector2.h"

class b2Body;
class b2World;

namespace tuvari {

class Engine;
class Rigidbody2D;
class Collider2D;
class ContactTracker;
class ContactRecorder;
class LayerFilter;
class NewPairCheck;

// The 2D physics world of an engine, stepped once per engine fixed step.
//
// Each fixed step, in this order:
//   1. bodies and colliders catch up with their components and transforms
//      (poses moved by scripts or tweens are pushed, shapes rebuilt when changed;
//      the pair search a turn alone asks for may be dropped, see
//      SetTurnSearchSkipping);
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

  // A pushed pose re-files the body's shapes in the broad phase, and the
  // physics engine's next pair search then meets every shape whose box theirs
  // overlap: in a dense flock that tilts every frame, that search is most of
  // what a turn costs. With this on (the default), the search a push that only
  // turned its body asks for is dropped when it can start no contact: every
  // shape it would meet is on the same body, on a layer its layer ignores, not
  // dynamic while the body is not either, or in contact with it already.
  // Dangerous to loosen: the broad phase must stay filed exactly as without the
  // saving (holding a turn back would not keep it so), since its filing decides
  // the order of the contacts a body starts together, and so how a body resting
  // on two shapes is solved. Kept so, the bodies move, touch and report the
  // same to the bit either way; off, every search runs.
  void SetTurnSearchSkipping(bool skipping) { turnSearchSkipping_ = skipping; }
  bool GetTurnSearchSkipping() const { return turnSearchSkipping_; }
  // Bodies whose turn's pair search was dropped before the last step.
  int SkippedTurnSearches() const { return skippedCount_; }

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

  void SyncBeforeStep();
  // Once every shape is in place: drops the pair searches turns asked for that can find nothing new.
  void SkipIdleTurnSearches();
  // Whether a shape of the body was re-filed since the last pair search.
  bool AwaitsPairSearch(const b2Body& body) const;
  void PullPoses();

  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactTracker> contacts_;
  std::unique_ptr<ContactRecorder> recorder_;
  std::unique_ptr<LayerFilter> filter_;
  std::unique_ptr<NewPairCheck> pairCheck_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::array<uint32_t, kLayerCount> masks_;
  uint64_t nextColliderId_ = 1;
  bool turnSearchSkipping_ = true;
  int skippedCount_ = 0;
};

}  // namespace tuvari
