#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "gameplay/game_mode_controller.h"

namespace tuvari {

class ToggleController;

// A statistics view of the nest window; fills itself from the current state.
class ANestView : public Component {
 public:
  virtual void Initialize() = 0;
};

// A nest view and the play mode whose tab shows it.
struct ANestViewWrapper {
  Handle<ANestView> view;
  TGameMode mode = TGameMode::Quest;
};

// The nest window: a quest and a classic statistics view behind two tab
// toggles. Both views are refilled each time the window is shown; the first
// showing selects the quest view, later ones keep the selected tab.
class NestWindow : public Component {
 public:
  Handle<ToggleController> _toggleController;
  std::vector<ANestViewWrapper> _wrappers;
  TGameMode _lastSelectedGameMode = TGameMode::Quest;
  bool _isInitialized = false;

  // Shows the view whose mode equals the index (TGameMode value).
  void OnToggleAction(int index);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace tuvari
