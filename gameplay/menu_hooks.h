#pragma once
#include <functional>

#include "engine/core/event.h"

namespace tuvari {

// Calls from the home demo flight into the meta screens above gameplay (the
// upgrade ladder and the home page), installed by the meta layer. An empty
// hook does the stand-in written beside it.
struct MenuHooks {
  // UpgradeManager::OnUpgradeAcquired of the scene's upgrade ladder, or null
  // while there is none. Empty: null (the demo never hears of an upgrade).
  static inline std::function<Event<int>*()> upgradeAcquiredEvent;
  // HomePage::UpdateFeatherCounter: a demo feather was picked up. Empty: nothing.
  static inline std::function<void()> featherPickedUp;

  static Event<int>* UpgradeAcquiredEvent();
  static void FeatherPickedUp();
  // Empties every hook.
  static void Reset();
};

}  // namespace tuvari
