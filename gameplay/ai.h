#pragma once
#include <deque>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector2.h"
#include "engine/physics/rigidbody2d.h"

namespace tuvari {

// How a Rivals computer bird is meant to die; TopPipe lifts the flap ceiling.
enum class DeathType { None = 0, BottomPipe = 1, TopPipe = 2 };

// A computer bird of the Rivals race. It rides the bus until released, then
// flaps whenever it is below the centre of its current target pipe; the
// targets come from the course spawner, one per pipe placed, and move on one
// entry per opening passed. A pipe destroys it; a knock-out stops its flaps.
class AI : public Component {
 public:
  // Why a flap is asked for.
  enum class CameFrom { AlmostHitPipe = 0, FromUpdate = 1 };

  static constexpr float kReleasedScale = 0.495f;
  static constexpr float kFlapCooldown = 0.1f;      // s
  static constexpr float kTargetAdvanceDelay = 0.5f;  // s of real time after an opening
  static constexpr float kExtraFlapChance = 0.2f;   // of a knock-out

  // Sorting counter shared by every bird of the process; never reset.
  static inline int order = 143;

  Handle<Rigidbody2D> _Rigidbody;
  float _TimeBetweenJumps = 0;  // s of flap cooldown left
  Vector2 pipeY;                // the current target; only y is flown to
  std::deque<Vector2> yPositions;  // world (x, y) of each course pipe placed since creation, oldest first
  bool spread = false;             // never flaps on its own
  bool _WillDieAbove = false;      // the autopilot never flaps (unless TopPipe)
  float _AIJumpForce = 1;          // flap force multiplier
  DeathType _DeathType = DeathType::None;
  int curPipeIndex = 0;
  int previndex = -1;
  bool noMoreJumping = false;  // knocked out: only falls from now on
  bool scored = false;         // inside a score trigger
  bool nojump = false;         // inside a "NoJump" zone
  bool dead = false;           // touched a pipe

  // Leaves the bus: the next sorting order, a dynamic body, a flap and the first target.
  void Play();
  // Cooldown, velocity y 0 and the flap force, unless a rule holds it back.
  void Flap(CameFrom source);
  // A knock-out: one last unchecked flap (one time in five), else no more flaps.
  void DoDeath();
  void SetAIJumpForce(float force) { _AIJumpForce = force; }
  void Stop();
  // `order` back to its process start (tests).
  static void ResetStatics() { order = 143; }

 protected:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 private:
  void PushUp();
  void PassOpening();
  void AdvanceTarget();
  bool HoldsFlapsAbove() const;
};

}  // namespace tuvari
