/*
 * Fills the four statistics rows from the static quest state. The values are read when Initialize
 * runs, so a later change of world or level shows only after another call.
 */
#include "meta/quest_game_view.h"

#include "engine/platform/text_format.h"
#include "player/game_constants.h"

namespace tuvari {
namespace {

// An unwired row is skipped and the others are still filled.
void Fill(const Handle<QuestDataView>& row, const std::string& description, const std::string& value) {
  if (QuestDataView* view = row.Get()) view->Initialize(description, value);
}

}  // namespace

void QuestGameView::Initialize() {
  using Quest = GameConstants::QuestMode;
  constexpr int levels = GameConstants::QuestModeProgressionControl::WorldLevelCount;
  const int world = static_cast<int>(Quest::currentWorld);
  Fill(_worldNameView, "WORLD NAME", std::string(NameOf(Quest::currentWorld)));
  Fill(_totalPipesView, "TOTAL PIPES", FormatText("X{0}", {Quest::CurrentLevelPipes() + 1}));
  // The level enum counts from 0, so a stored 2 is shown as 3.
  Fill(_worldLevelView, "WORLD LEVEL", FormatText("{0}/{1}", {static_cast<int>(Quest::currentLevel) + 1, levels}));
  Fill(_worldNumberView, "WORLD NUMBER", FormatText("{0}/{1}", {world + 1, Enums::ThemeCount}));
}

}  // namespace tuvari
