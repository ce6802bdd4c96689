/*
 * Turns successive lists of touching pairs into enter and exit notifications for game objects.
 * Update compares the new set with touching_, then sends the differences one by one; handlers may
 * call back into Remove, which queues its exits in pendingExits_ while sending_ is set. Solid
 * pairs announce their start but end silently, since exits exist for triggers alone. Collision
 * data is built from the starts recorded during the step, which are reachable through starts_ just
 * while Update sends.
 */
#include "engine/physics/contact_tracker.h"

#include "engine/core/component_hooks.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"

namespace tuvari {
namespace {
// The collider's object and, when the collider sits on a child of its body, the body's object.
template <class Fn>
void ForEachReceiver(const Collider2D& self, Rigidbody2D* body, Fn&& fn) {
  // An object holding both the collider and the body is told once, not twice.
  GameObject& own = self.GetGameObject();
  fn(own);
  if (body && &body->GetGameObject() != &own) fn(body->GetGameObject());
}

Vector2 VelocityOf(const Rigidbody2D* body) { return body ? body->GetVelocity() : Vector2::Zero(); }
}  // namespace

// Sorting by id gives one key whichever way the pair is passed: ids 7 and 3 yield {3, 7} both
// ways.
ColliderPairKey ContactTracker::PairKey(const Collider2D& x, const Collider2D& y) {
  return x.id_ < y.id_ ? ColliderPairKey{x.id_, y.id_} : ColliderPairKey{y.id_, x.id_};
}

TouchingPair ContactTracker::MakePair(Collider2D& x, Collider2D& y, bool trigger) {
  return x.id_ < y.id_ ? TouchingPair{&x, &y, trigger} : TouchingPair{&y, &x, trigger};
}

ContactTracker::Key ContactTracker::KeyOf(const TouchingPair& pair) { return {pair.a->id_, pair.b->id_, pair.trigger}; }

void ContactTracker::Update(const std::vector<TouchingPair>& found, const ContactStarts& starts) {
  std::map<Key, TouchingPair> now;
  // emplace keeps the first entry of a pair that was found more than once.
  for (const TouchingPair& pair : found) now.emplace(KeyOf(pair), pair);
  std::vector<Event> events;
  for (const auto& [key, pair] : touching_)
    if (pair.trigger && !now.contains(key)) events.push_back({Kind::TriggerExit, pair});
  // The trigger flag is part of the key, so a solid pair that turns into a trigger pair counts as
  // new and sends a trigger enter.
  for (const auto& [key, pair] : now)
    if (!touching_.contains(key)) events.push_back({pair.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, pair});
  // The new set is in place before any handler runs, so IsTouching answers for the step just made,
  // and Remove called by a handler edits that set.
  touching_ = std::move(now);

  starts_ = &starts;
  sending_ = true;
  for (const Event& event : events) {
    // A handler may have ended a pair that was about to announce its start.
    if (event.kind == Kind::TriggerExit || touching_.contains(KeyOf(event.pair))) Send(event);
    FlushExits();
  }
  sending_ = false;
  starts_ = nullptr;
}

// Collects the exits first and sends them after the walk, because a handler may change touching_
// and invalidate the iterator.
void ContactTracker::Remove(const Collider2D& collider) {
  for (auto it = touching_.begin(); it != touching_.end();) {
    if (it->second.a != &collider && it->second.b != &collider) {
      ++it;
      continue;
    }
    if (it->second.trigger) pendingExits_.push_back({Kind::TriggerExit, it->second});
    it = touching_.erase(it);
  }
  // When called from a handler, the loop that is already sending delivers the queued exits.
  if (sending_) return;
  sending_ = true;
  FlushExits();
  sending_ = false;
}

void ContactTracker::Forget(const Collider2D& collider) {
  std::erase_if(touching_,
                [&](const auto& entry) { return entry.second.a == &collider || entry.second.b == &collider; });
  // Queued exits hold raw pointers to the collider, so they must go along with its pairs.
  std::erase_if(pendingExits_, [&](const Event& e) { return e.pair.a == &collider || e.pair.b == &collider; });
}

bool ContactTracker::IsTouching(const Collider2D& x, const Collider2D& y) const {
  const auto [a, b] = PairKey(x, y);
  // A pair is stored under its trigger flag, which the caller does not give, so both keys are
  // tried.
  return touching_.contains({a, b, false}) || touching_.contains({a, b, true});
}

void ContactTracker::FlushExits() {
  while (!pendingExits_.empty()) {
    // The event is copied and popped before it is sent, because handlers may add to the queue or
    // have entries erased through Forget.
    Event event = pendingExits_.front();
    pendingExits_.pop_front();
    Send(event);
  }
}

void ContactTracker::Send(const Event& event) {
  Collider2D& a = *event.pair.a;
  Collider2D& b = *event.pair.b;
  switch (event.kind) {
    case Kind::TriggerEnter:
      ForEachReceiver(a, a.attached_.Get(), [&](GameObject& o) { ComponentHooks::SendTriggerEnter(o, b); });
      ForEachReceiver(b, b.attached_.Get(), [&](GameObject& o) { ComponentHooks::SendTriggerEnter(o, a); });
      break;
    case Kind::TriggerExit:
      ForEachReceiver(a, a.attached_.Get(), [&](GameObject& o) { ComponentHooks::SendTriggerExit(o, b); });
      ForEachReceiver(b, b.attached_.Get(), [&](GameObject& o) { ComponentHooks::SendTriggerExit(o, a); });
      break;
    case Kind::CollisionEnter:
      SendCollision(a, b);
      SendCollision(b, a);
      break;
  }
}

void ContactTracker::SendCollision(Collider2D& self, Collider2D& other) {
  Collision2D collision = MakeCollision(self, other);
  ForEachReceiver(self, self.attached_.Get(), [&](GameObject& o) { ComponentHooks::SendCollisionEnter(o, collision); });
}

// Describes the contact as seen by self, so the two parties get mirrored data. If the first
// collider moved at (3, 0) into a resting second one with normal (1, 0), the first gets relative
// velocity (-3, 0) and normal (-1, 0), the second (3, 0) and (1, 0).
Collision2D ContactTracker::MakeCollision(Collider2D& self, Collider2D& other) const {
  Collision2D c;
  c.collider = &other;
  c.otherCollider = &self;
  c.rigidbody = other.attached_.Get();
  c.otherRigidbody = self.attached_.Get();
  const ContactStart* start = nullptr;
  if (starts_) {
    auto it = starts_->find(PairKey(self, other));
    if (it != starts_->end()) start = &it->second;
  }
  // Without a recorded start, the bodies' current velocities are used and the contact list stays
  // empty.
  if (!start) {
    c.relativeVelocity = VelocityOf(c.rigidbody) - VelocityOf(c.otherRigidbody);
    return c;
  }
  const bool selfFirst = start->first == &self;
  const Vector2 own = selfFirst ? start->firstVelocity : start->secondVelocity;
  const Vector2 theirs = selfFirst ? start->secondVelocity : start->firstVelocity;
  c.relativeVelocity = theirs - own;
  const Vector2 normal = selfFirst ? -start->normal : start->normal;
  for (size_t i = 0; i < start->points.size(); ++i)
    c.contacts.push_back({start->points[i], normal, start->separations[i]});
  return c;
}

}  // namespace tuvari
