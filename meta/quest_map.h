#pragma once
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "foundation/singleton_component.h"

namespace tuvari {

// The quest map screen: its root is shown and hidden by the shell and the
// game-mode launcher, and the home screen's shortcut starts a quest round
// from it. Its world pages come with the quest map screen itself.
class QuestMap : public SingletonComponent<QuestMap> {
 public:
  Handle<GameObject> mapParent;

  // The home screen's quest shortcut: a quest round of the current world and level.
  void QuestButtonClickedFromHome();

  // The map root of the scene's quest map, or empty without one.
  static Handle<GameObject> MapParent();
};

}  // namespace tuvari
