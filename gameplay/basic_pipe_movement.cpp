/*
 * Measures the pipe and the camera's left edge in Awake, then runs one tween in Start that ends
 * with the object inactive.
 */
#include "gameplay/basic_pipe_movement.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "player/config.h"

namespace tuvari {

void BasicPipeMovement::Awake() {
  for (const auto& child : GetGameObject().Children()) {
    if (!child->IsAlive()) continue;
    if (SpriteRenderer* sprite = child->GetComponent<SpriteRenderer>()) width = sprite->GetBounds().size.x;
    break;
  }
  if (Camera* camera = Camera::Main()) camX = camera->ViewportToWorldPoint({0, 0, 0}).x;
}

void BasicPipeMovement::Start() {
  // With SetSpeedBased the last argument is a speed, not a duration. For camX -5 and width 1 the
  // pipe slides to x -6.
  Tweens::MoveX(GetTransform(), camX - width, Config::_Speed * 2)
      .SetSpeedBased()
      .SetEase(Ease::Linear)
      .OnComplete([this] {
        Tweens::Kill(&GetTransform());
        GetGameObject().SetActive(false);
      });
}

}  // namespace tuvari
