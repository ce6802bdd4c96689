#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics/rigidbody2d.h"

namespace tuvari {

// A bird that bobs by itself on a timer, for scenes that show a bird without
// pipes: it flaps every 0.4 to 0.75 s, and on any trigger contact, except
// above y 9.7, so it falls back and bobs below that height.
class pelvoai : public Component {
 public:
  static constexpr float kCeiling = 9.7f;
  static constexpr float kMinCooldown = 0.4f;  // s
  static constexpr float kMaxCooldown = 0.75f;

  Handle<Rigidbody2D> _Rigidbody;  // its own body, taken at creation
  float _TimeBetweenJumps = 0;  // s until the next flap
  float _AIJumpForce = 1;       // flap force multiplier

  void Flap();

 protected:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace tuvari
