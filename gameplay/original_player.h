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
  static constexpr const char* kFinishTaskId = "8361-hefv-ovmr-5112589751986";

  Handle<GameObject> _Confetti;  // shown at the finish
  Handle<GameObject> _Flash;     // shown at death
  bool finished = false;

  // Target angle (degrees) and turn rate of the tilt at a vertical speed.
  struct Tilt {
    float target = 0;
    float rate = 0;
    bool flapping = false;  // rising fast enough to play the wing animation
  };
  static Tilt TiltFor(float verticalSpeed);

 protected:
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnCollisionEnter2D(Collision2D& collision) override;

 private:
  void HitPipe(Collider2D& pipe);
  void PassOpening();
  void CrossFinish();
  void ApplyTilt(float verticalSpeed);
  void ShowFlash();
};

}  // namespace tuvari::Original
