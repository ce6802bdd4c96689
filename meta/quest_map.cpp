#include "meta/quest_map.h"

#include "foundation/service_root.h"
#include "gameplay/game_mode_controller.h"
#include "player/game_constants.h"

namespace tuvari {

Handle<GameObject> QuestMap::MapParent() {
  QuestMap* map = Instance();
  return map ? map->mapParent : Handle<GameObject>();
}

void QuestMap::QuestButtonClickedFromHome() {
  GameConstants::QuestMode::questMode = true;
  Context* context = Context::Instance.Get();
  GameModeController* modes = context ? context->GetGameModeController() : nullptr;
  if (!modes) return;
  modes->_lastSelectedGameMode = TGameMode::Quest;
  modes->StartCoreGame();
}

}  // namespace tuvari
