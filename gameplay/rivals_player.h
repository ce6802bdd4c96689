#pragma once
#include "engine/core/handle.h"
#include "gameplay/player_parent.h"

namespace tuvari::Rivals {

class Pipes;

// The player's bird in the Rivals race: it sits on the bus until a tap once
// the bus is far enough in (or a crash) throws it off, then flies by taps
// like the classic bird. A pipe or the ground ends its race and leaves a
// marker where it died; the finish line ends it as a completed race.
class Player : public PlayerParent {
 public:
  static constexpr float kLeaveXWhale = -5;  // world x the bird must pass before a tap lets it off
  static constexpr float kLeaveXBus = -6;
  static constexpr int kGroupOrder = 2005;  // sorting once off the bus
  static constexpr int kSkinOrder = 2004;
  static constexpr int kWingOrder = 2005;
  static constexpr float kDeathDelay = 2;  // s of real time before the round's hand-off

  Handle<GameObject> _Confetti;  // shown at the finish
  bool firstTap = true;          // still on the bus
  Handle<GameObject> _Rekt;      // shown where the bird died
  bool finished = false;
  bool whale = true;  // the bus variant
  bool createdGhost = false;

  // The OnPlay handler: alive again under the play gravity (no flap).
  void Play() override;
  // Once per race: dead, hidden, the marker shown where it was.
  void CreateGhost() override;
  // Off the bus (only while seated): under the race controller, dynamic, in
  // front of the field, the bus told, one flap.
  void LeaveBus();
  // The pair of the nearest "Pipe" object that belongs to one; null without any.
  Pipes* GetNearPipe() const;

 protected:
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnCollisionEnter2D(Collision2D& collision) override;

 private:
  void CrossFinish();
  void SortInFront();
  float LeaveX() const { return whale ? kLeaveXWhale : kLeaveXBus; }
};

}  // namespace tuvari::Rivals
