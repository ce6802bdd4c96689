#pragma once
#include "engine/core/handle.h"
#include "gameplay/player_parent.h"

namespace tuvari::Original {

// The bird of the classic and quest scenes: taps flap it (cooldown and top
// bound), it tilts with its vertical speed, scores at each opening, dies on a
// pipe or the ground unless a worn helmet takes a pipe hit, and at a finish
// pipe flies on by itself and ends the level.
class Player : public PlayerParent {
 public:
  Handle<GameObject> _Confetti;  // shown at the finish
  Handle<GameObject> _Flash;     // shown at death
  bool finished = false;

 protected:
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnCollisionEnter2D(Collision2D& collision) override;

 private:
  void HitPipe(Collider2D& pipe);
  void PassOpening();
  void CrossFinish();
  void ShowFlash();
};

}  // namespace tuvari::Original
