/*
 * Keeps a bird bobbing without input: a countdown or a trigger contact flaps it, and its vertical
 * speed sets the tilt.
 */
#include "gameplay/pelvoai.h"

#include "engine/core/game_object.h"
#include "engine/platform/random.h"
#include "gameplay/autopilot_tilt.h"
#include "player/config.h"

namespace tuvari {

void pelvoai::Awake() {
  _Rigidbody = GetComponent<Rigidbody2D>();
}

void pelvoai::Update() {
  if (_TimeBetweenJumps > 0) _TimeBetweenJumps -= Time::DeltaTime();
  if (_TimeBetweenJumps <= 0.01f) Flap();
  if (Rigidbody2D* body = _Rigidbody.Get()) AutopilotTilt::Apply(GetTransform(), body->GetVelocity().y);
}

void pelvoai::Flap() {
  // Returns before the cooldown is renewed, so an expired timer tries again each frame until the
  // bird has sunk to the ceiling height.
  if (GetTransform().GetPosition().y > kCeiling) return;
  _TimeBetweenJumps = Random::Range(kMinCooldown, kMaxCooldown);
  Rigidbody2D* body = _Rigidbody.Get();
  if (!body) return;
  // Clearing the velocity makes the lift independent of the fall speed.
  body->SetVelocity({0, 0});
  body->AddForce({0, Config::Player::_PlayerForce * _AIJumpForce}, ForceMode2D::Force);
}

void pelvoai::OnTriggerEnter2D(Collider2D& /*other*/) { Flap(); }

}  // namespace tuvari
