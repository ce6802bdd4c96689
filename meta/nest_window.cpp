/*
 * Switches statistics views by comparing the toggle's index with each wrapper's mode, so the
 * toggles have to be numbered like the TGameMode values.
 */
#include "meta/nest_window.h"

#include "foundation/toggle_controller.h"

namespace tuvari {

void NestWindow::Start() {
  if (ToggleController* toggles = _toggleController.Get()) toggles->OnToggleInvoked.Add(this, &NestWindow::OnToggleAction);
}

void NestWindow::OnDestroy() {
  // Takes back the subscription made in Start, so a controller that outlives the window does not
  // call into it.
  if (ToggleController* toggles = _toggleController.Get())
    toggles->OnToggleInvoked.Remove(this, &NestWindow::OnToggleAction);
}

void NestWindow::OnEnable() {
  for (const ANestViewWrapper& wrapper : _wrappers)
    if (ANestView* view = wrapper.view.Get()) view->Initialize();
  if (_isInitialized) return;
  // Calls the toggle handler directly, since no tab has been pressed yet on the first showing.
  OnToggleAction(static_cast<int>(TGameMode::Quest));
  _isInitialized = true;
}

void NestWindow::OnToggleAction(int index) {
  _lastSelectedGameMode = static_cast<TGameMode>(index);
  for (const ANestViewWrapper& wrapper : _wrappers)
    if (ANestView* view = wrapper.view.Get()) view->GetGameObject().SetActive(static_cast<int>(wrapper.mode) == index);
}

}  // namespace tuvari
