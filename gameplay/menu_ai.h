#pragma once
#include <deque>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector2.h"
#include "engine/physics/rigidbody2d.h"

namespace tuvari {

// The home demo bird: flaps whenever it is below the opening centre of its
// current target pair. The menu spawner queues the centre of every pair it
// places; passing an opening moves the target to the next one 0.5 s later.
// It never dies. Its flap frames follow the upgrade ladder.
class MenuAI : public Component {
 public:
  static constexpr float kFlapCooldown = 0.15f;       // s
  static constexpr float kTargetAdvanceDelay = 0.5f;  // s of real time after an opening

  Handle<Rigidbody2D> _Rigidbody;  // its own body, taken at creation
  float _TimeBetweenJumps = 0;  // s of flap cooldown left
  Vector2 pipeY;                // the current target; only y is flown to
  std::deque<Vector2> yPositions;  // world (x, y) of each placed pair not yet targeted, oldest first
  bool _WillDieAbove = false;      // never flaps
  Handle<GameObject> helmet;
  float _AIJumpForce = 1;  // flap force multiplier
  bool noMoreJumping = false;
  bool nojump = false;  // inside a "NoJump" zone
  bool scored = false;  // inside a score trigger
  int previndex = -1;
  int curPipeIndex = 0;

  // Starts the flight: a dynamic body under the play gravity, a flap and the
  // first queued target. Nothing when the body is already dynamic.
  void Play();
  // Cooldown, vertical speed 0 and the flap force, unless held back (never
  // flaps, above the flap ceiling, or stopped).
  void Flap();
  // The upgrade ladder's handler: the flap frames again (the index is not used).
  void SetBird(int index);
  void Inst_EquipHelmet();
  // Freezes the body (static).
  void Stop();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 private:
  void PassOpening();
  void AdvanceTarget();
};

}  // namespace tuvari
