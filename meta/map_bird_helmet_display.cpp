/*
 * Shows or hides the helmet object by whether helmetOn equals 1, read on enable.
 */
#include "meta/map_bird_helmet_display.h"

#include "engine/core/game_object.h"
#include "player/game_constants.h"

namespace tuvari {

void MapBirdHelmetDisplay::OnEnable() {
  if (GameObject* worn = helmet.Get()) worn->SetActive(GameConstants::helmetOn == 1);
}

}  // namespace tuvari
