#pragma once
#include <compare>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/vector2.h"

namespace tuvari {

class Collider2D;
class GameObject;
struct Collision2D;

// Two colliders touching after a physics step; `a` has the lower id.
struct TouchingPair {
  Collider2D* a = nullptr;
  Collider2D* b = nullptr;
  bool trigger = false;  // at least one of them is a trigger
};

// How a solid contact looked when it began, recorded during the world step.
struct ContactStart {
  const Collider2D* first = nullptr;  // the collider the normal points away from
  Vector2 normal;
  std::vector<Vector2> points;
  std::vector<float> separations;
  Vector2 firstVelocity;
  Vector2 secondVelocity;
};
using ColliderPairKey = std::pair<uint64_t, uint64_t>;
using ContactStarts = std::map<ColliderPairKey, ContactStart>;

// The set of touching collider pairs and the notifications derived from it.
// After each step the new set is compared with the previous one: pairs gone
// send trigger exits, new pairs send trigger or collision enters, to both
// parties. A collider leaving the world ends its pairs at once (exits sent
// after the notification being delivered, if any, so every enter precedes its
// exit). Pointers in the set are dropped before the colliders are freed.
class ContactTracker {
 public:
  static ColliderPairKey PairKey(const Collider2D& x, const Collider2D& y);
  static TouchingPair MakePair(Collider2D& x, Collider2D& y, bool trigger);

  void Update(const std::vector<TouchingPair>& found, const ContactStarts& starts);
  // Ends every pair of the collider with exits.
  void Remove(const Collider2D& collider);
  // Drops the collider's pairs without notifications (teardown only).
  void Forget(const Collider2D& collider);
  bool IsTouching(const Collider2D& x, const Collider2D& y) const;

 private:
  struct Key {
    uint64_t a = 0, b = 0;
    bool trigger = false;
    auto operator<=>(const Key&) const = default;
  };
  enum class Kind { TriggerExit, TriggerEnter, CollisionEnter };
  struct Event {
    Kind kind;
    TouchingPair pair;
  };

  static Key KeyOf(const TouchingPair& pair);
  void Send(const Event& event);
  void SendCollision(Collider2D& self, Collider2D& other);
  void FlushExits();
  Collision2D MakeCollision(Collider2D& self, Collider2D& other) const;

  std::map<Key, TouchingPair> touching_;
  std::deque<Event> pendingExits_;
  const ContactStarts* starts_ = nullptr;  // set while an update sends
  bool sending_ = false;
};

}  // namespace tuvari
