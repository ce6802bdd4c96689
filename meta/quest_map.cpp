/*
 * Scrolls the quest map to a world's page, opens and closes it along with the tab bar, and starts
 * quest rounds. The level and world to play travel in the static quest state: the play button
 * writes them from the selected level button, while the home shortcut leaves them as they are.
 * Both then start the round through the same helper. The tab bar's event, subscribed in Start,
 * hides the map when another tab is chosen.
 */
#include "meta/quest_map.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/service_root.h"
#include "gameplay/game_mode_controller.h"
#include "meta/map_controller.h"
#include "meta/panel.h"
#include "meta/ui_click.h"
#include "meta/uni_navigation.h"
#include "player/game_constants.h"

namespace tuvari {

using Quest = GameConstants::QuestMode;

Handle<GameObject> QuestMap::MapParent() {
  QuestMap* map = Instance();
  return map ? map->mapParent : Handle<GameObject>();
}

void QuestMap::Start() {
  if (UniNavigation* navigation = UniNavigation::Instance()) navigation->OnTabSelected.Add(this, &QuestMap::OnTabSelected);
}

float QuestMap::ScrollTargetOf(int mapIndex) const {
  // At least 1, so a map with a single page does not divide by zero.
  const float steps = static_cast<float>(std::max(totalMaps - 1, 1));
  // With 5 pages and an offset of 0.1, page 3 gives 2/4 - 0.1 = 0.4; page 1 would give -0.1 and is
  // clamped to 0.
  return Mathf::Clamp01(static_cast<float>(mapIndex - 1) / steps - offset);
}

void QuestMap::AnimateScrollToMap(int mapIndex) {
  if (mapIndex < 1 || mapIndex > totalMaps) {
    Log::Warning("Invalid map index. It should be between 1 and " + std::to_string(totalMaps));
    return;
  }
  // The running scroll is stopped first, or two coroutines would write the position in the same
  // frames.
  StopCoroutine(scroll_);
  scroll_ = Coroutine();
  ScrollRect* scroll = scrollRect.Get();
  if (!scroll) return;
  const float target = ScrollTargetOf(mapIndex);
  const float from = scroll->GetVerticalNormalizedPosition();
  // The speed is constant, so the time follows the distance: from 0 to 0.4 takes 0.8 seconds.
  animationDuration = std::fabs(target - from) * kSecondsPerScroll;
  if (animationDuration <= 0 || !GetGameObject().ActiveInHierarchy()) {
    scroll->SetVerticalNormalizedPosition(target);
    return;
  }
  scroll_ = StartCoroutine(Scroll(from, target, animationDuration));
}

Routine QuestMap::Scroll(float from, float to, float seconds) {
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await NextFrame{};
    elapsed += Time::DeltaTime();
    // The handle is resolved again after each wait, since the scroll view may have gone in the
    // meantime.
    if (ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(Mathf::Lerp(from, to, elapsed / seconds));
  }
  // Ends exactly on the target, however far the last frame ran past the duration.
  if (ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(to);
}

void QuestMap::PlayClicked() {
  PlayUiClick();
  ButtonStateController* selected = currentSelectedButton.Get();
  if (!selected || selected->state == ButtonStateController::ButtonState::Locked) return;
  const MapController* page = selected->myParent.Get();
  // Buttons number levels from 1 and the enum from 0; the clamp keeps a number outside 1 to 5 on
  // the nearest level.
  Quest::currentLevel = static_cast<Quest::WorldLevels>(std::clamp(selected->levelNumber - 1, 0, 4));
  // Without a page the world chosen earlier stays.
  if (page) Quest::currentWorld = page->mapTheme;
  Quest::questMode = true;
  StartQuestRound();
}

void QuestMap::QuestButtonClickedFromHome() {
  Quest::questMode = true;
  StartQuestRound();
}

// The mode is set again here: the play panel picks the classic mode each time it is shown.
void QuestMap::StartQuestRound() {
  Context* context = Context::Instance.Get();
  GameModeController* modes = context ? context->GetGameModeController() : nullptr;
  if (!modes) return;
  modes->_lastSelectedGameMode = TGameMode::Quest;
  modes->StartCoreGame();
}

void QuestMap::ShowMap() {
  PlayUiClick();
  // The map first, so the quest tab's own screen knows it opens underneath.
  SetPanel(mapParent, true);
  if (UniNavigation* navigation = UniNavigation::Instance()) navigation->OnButtonSelected(kQuestTab);
}

void QuestMap::CloseMap() {
  PlayUiClick();
  if (UniNavigation* navigation = UniNavigation::Instance()) navigation->OnButtonSelected(kHomeTab);
  // Hidden directly as well, so the map also closes when there is no tab bar.
  SetPanel(mapParent, false);
}

void QuestMap::OnTabSelected(int index) {
  if (index != kQuestTab) SetPanel(mapParent, false);
}

}  // namespace tuvari
