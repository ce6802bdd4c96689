/*
 * Hands the Rivals scene name to the game mode controller found through the service root, and logs
 * an error when either is absent.
 */
#include "gameplay/arcade_manager.h"

#include "engine/platform/log.h"
#include "foundation/service_root.h"
#include "gameplay/game_mode_controller.h"

namespace tuvari {

void ArcadeManager::LoadRivals() {
  Context* context = Context::Instance.Get();
  if (GameModeController* modes = context ? context->GetGameModeController() : nullptr)
    modes->LoadSceneGame(kRivalsScene);
  else
    Log::Error("ArcadeManager: no play panel on the service root");
}

}  // namespace tuvari
