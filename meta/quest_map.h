#pragma once
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/singleton_component.h"
#include "meta/button_state_controller.h"
#include "meta/uni_navigation.h"

namespace tuvari {

class ScrollRect;

// The quest map: a vertical scroll view of world pages (the first world at
// the bottom), the selected level button and the play button. Its root is
// shown and hidden by the shell and the game-mode launcher; it belongs to the
// quest tab, so selecting another tab takes it away.
class QuestMap : public SingletonComponent<QuestMap> {
 public:
  static constexpr int kQuestTab = UniNavigation::kEarnTab;
  static constexpr int kHomeTab = UniNavigation::kHomeTab;
  static constexpr float kSecondsPerScroll = 2;  // game seconds for the whole height

  Handle<GameObject> mapParent;
  Handle<ButtonStateController> currentSelectedButton;
  Handle<ScrollRect> scrollRect;
  int totalMaps = 5;
  float offset = 0.1f;
  float animationDuration = 0.5f;  // seconds of the last scroll

  // Scrolls linearly to the 1-based page, |distance| x 2 s of game time; an
  // index outside 1..totalMaps only logs a warning.
  void AnimateScrollToMap(int mapIndex);
  // The play button: a quest round of the selected level, unless none is
  // selected or it is locked.
  void PlayClicked();
  // The home screen's quest shortcut: a quest round of the current world and level.
  void QuestButtonClickedFromHome();
  // The map over the quest tab, and back to the home tab.
  void ShowMap();
  void CloseMap();
  // The tab bar's selection: any tab but the quest tab hides the map.
  void OnTabSelected(int index);

  // The normalised scroll position that shows the page (not clamped to a valid index).
  float ScrollTargetOf(int mapIndex) const;
  bool IsScrolling() const { return !scroll_.IsDone(); }

  // The map root of the scene's quest map, or empty without one.
  static Handle<GameObject> MapParent();

 protected:
  // Listens to the tab bar for as long as both live.
  void Start() override;

 private:
  Routine Scroll(float from, float to, float seconds);
  static void StartQuestRound();

  Coroutine scroll_;
};

}  // namespace tuvari
