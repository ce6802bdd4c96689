/*
 * Restores the pickup state on each enable, so a reused pair starts fresh.
 */
#include "gameplay/menu_pipe.h"

#include "engine/core/game_object.h"

namespace tuvari {

void MenuPipe::OnEnable() {
  if (GameObject* text = feather.Get()) text->SetActive(false);
  if (GameObject* shown = pickup.Get()) shown->SetActive(true);
}

}  // namespace tuvari
