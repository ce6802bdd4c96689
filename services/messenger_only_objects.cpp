/*
 * Polls every frame, so a listed object switched on elsewhere goes off again at the next Update.
 */
#include "services/messenger_only_objects.h"

#include "engine/core/game_object.h"

namespace tuvari {

void MessengerOnlyObjects::Update() {
  for (const Handle<GameObject>& object : tgObjects)
    if (object && object->ActiveInHierarchy()) object->SetActive(false);
}

}  // namespace tuvari
