/*
 * Turns the round's death and stop events into effects on the bird, listening only while enabled.
 */
#include "gameplay/player_deaths.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "gameplay/game_controller.h"
#include "gameplay/player_parent.h"

namespace tuvari {

void PlayerDeaths::OnEnable() {
  GameController::OnDeath.Add(this, &PlayerDeaths::Die);
  GameController::OnStop.Add(this, &PlayerDeaths::StopGame);
}

void PlayerDeaths::OnDisable() {
  GameController::OnDeath.Remove(this, &PlayerDeaths::Die);
  GameController::OnStop.Remove(this, &PlayerDeaths::StopGame);
}

Rigidbody2D* PlayerDeaths::Body() {
  // An event can arrive after OnEnable but before Start has filled rb.
  if (!rb) rb = GetComponent<Rigidbody2D>();
  return rb.Get();
}

void PlayerDeaths::Die(Enums::DeathType deathType) {
  if (GameObject* flash = _Flash.Get()) flash->SetActive(true);
  if (PlayerParent* bird = GetComponent<PlayerParent>()) bird->CommonDeath();
  // Other death types skip the tumble and keep their gravity.
  if (deathType != Enums::DeathType::Fall) return;
  // Scales the current value; PlayerParent::Play sets the full gravity again, so rounds do not add
  // up.
  if (Rigidbody2D* body = Body()) body->SetGravityScale(body->GetGravityScale() / 1.25f);
  Tweens::LocalRotate(GetTransform(), {0, 0, -90}, 0.25f, RotateMode::Fast);
}

void PlayerDeaths::StopGame() {
  if (Rigidbody2D* body = Body()) body->SetSimulated(false);
}

}  // namespace tuvari
