/*
 * Reports a change of screen orientation once, and tries again each frame until there is a UI
 * controller to tell.
 */
#include "meta/orientation_watcher.h"

#include "engine/core/screen.h"
#include "meta/ui_controller.h"

namespace tuvari {

void OrientationWatcher::Update() {
  const bool wrong = IsWrong(Screen::Width(), Screen::Height());
  if (wrong == shown_) return;
  UIController* ui = UIController::inst.Get();
  if (!ui) return;
  shown_ = wrong;
  ui->OrientationWrong(wrong);
}

}  // namespace tuvari
