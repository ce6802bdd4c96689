/*
 * Moves its object only during play, but checks its visibility in every update.
 */
#include "gameplay/simple_move.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/game_controller.h"
#include "player/config.h"

namespace tuvari {

void SimpleMove::Update() {
  if (GameController::RoundIsPlaying()) {
    Transform& transform = GetTransform();
    Vector3 p = transform.GetPosition();
    p.x -= Config::_Speed * Time::DeltaTime();
    transform.SetPosition(p);
  }
  const SpriteRenderer* sprite = GetGameObject().GetComponentInChildren<SpriteRenderer>();
  if (!sprite) return;
  const bool visible = sprite->IsVisible();
  // seen_ is updated after this test, so an object that starts off screen survives until it has
  // been visible once.
  if (seen_ && !visible) GetEngine().Destroy(&GetGameObject());
  seen_ = seen_ || visible;
}

}  // namespace tuvari
