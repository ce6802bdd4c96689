/*
 * Shifts its object right every frame by a distance scaled with the frame time, so the speed does
 * not depend on the frame rate.
 */
#include "gameplay/ai_continue.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "player/config.h"

namespace tuvari {

void AIContinue::Update() {
  if (_Distance <= 0) return;
  Transform& transform = GetTransform();
  Vector3 position = transform.GetPosition();
  position.x += Config::_Speed * _Distance * Time::DeltaTime();
  transform.SetPosition(position);
}

}  // namespace tuvari
