#pragma once
#include <box2d/box2d.h>

#include "engine/physics/contact_tracker.h"

namespace tuvari {

// Listens to the world during a step and keeps how each solid contact began
// (points, normal, the bodies' velocities before the contact is resolved). It
// only records: the world is locked while it runs.
class ContactRecorder final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  const ContactStarts& Starts() const { return starts_; }
  void Clear() { starts_.clear(); }

 private:
  ContactStarts starts_;
};

}  // namespace tuvari
