#include "services/device_active.h"

#include "engine/core/game_object.h"
#include "player/app.h"
#include "services/service_hooks.h"

namespace tuvari {

void DeviceActive::Yes() {
  if (GameObject* prompt = GetGameObject().GetParent()) prompt->SetActive(false);
}

void DeviceActive::No() {
  App::shutdownMessage = kLinkedElsewhereMessage;
  // The notice is handed the message each time, so it never shows an older one.
  ServiceHooks::ShowShutdownNotice(App::shutdownMessage);
  GetGameObject().SetActive(false);
}

}  // namespace tuvari
