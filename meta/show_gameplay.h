#pragma once
#include "engine/core/component.h"

namespace tuvari {

// On a game scene's in-game interface: each time it is enabled it shows the
// switchboard's in-game controls (`_GameplayUI`, under the overlay that the
// race opens), the home and helmet buttons and the helmet count, and puts a
// helmet still worn from an earlier round back on. That helmet is raised at
// the next routines stage, so the scene's helmet hook has subscribed by then
// whatever order the scene's objects were enabled in.
class ShowGameplay : public Component {
 public:
  // Off for a scene whose bird takes no helmet (the race): only the home
  // button shows, and a helmet worn from an earlier round stays worn, unused.
  bool withHelmet = true;

  // The in-game overlay on; the home and helmet buttons off.
  void ShowGameplayUI();

 protected:
  void OnEnable() override;
};

}  // namespace tuvari
