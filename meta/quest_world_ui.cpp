/*
 * Writes the world and pipe labels from the static quest state when the object is enabled. Only a
 * round that reports the classic mode hides them; without a game controller they are shown. A
 * hidden label keeps its old text, which is replaced the next time it is shown.
 */
#include "meta/quest_world_ui.h"

#include <string>

#include "engine/ui/text.h"
#include "foundation/extension_methods.h"
#include "gameplay/game_controller.h"
#include "player/game_constants.h"

namespace tuvari {
namespace {

using Quest = GameConstants::QuestMode;

void Show(const Handle<Text>& text, bool show, const std::string& value) {
  Text* label = text.Get();
  if (!label) return;
  label->GetGameObject().SetActive(show);
  if (show) label->SetText(value);
}

}  // namespace

std::string QuestWorldUI::ShownName(Enums::Theme world) { return ExtensionMethods::ToUpper(NameOf(world)); }

void QuestWorldUI::OnEnable() {
  const GameController* round = GameController::inst.Get();
  const bool classic = round && round->IsClassic();
  // The level enum counts from 0: a stored 2 reads "LEVEL 3".
  const std::string world = ShownName(Quest::currentWorld) + "\nLEVEL " +
                            std::to_string(static_cast<int>(Quest::currentLevel) + 1);
  const std::string pipes = "PIPES\nX " + std::to_string(Quest::CurrentLevelPipes() + 1);
  Show(WorldDetail, !classic, world);
  Show(LevelPipes, !classic, pipes);
}

}  // namespace tuvari
