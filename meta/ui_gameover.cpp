/*
 * Opens the game-over panel and reloads the active scene on a retry. Open schedules the showing of
 * `safe` and keeps the call in safeCall_, so that reopening, retrying or disabling the panel can
 * kill it.
 */
#include "meta/ui_gameover.h"

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "meta/panel.h"
#include "meta/scene_changes.h"
#include "meta/ui_controller.h"

namespace tuvari {

void UIGameover::Awake() {
  if (Button* retry = _PlayAgain.Get()) retry->onClick.AddListener([this] { TryAgain(); }, this);
}

void UIGameover::CancelSafe() {
  safeCall_.Kill();
  safeCall_ = TweenHandle();
}

void UIGameover::Open() {
  if (UIController* ui = UIController::inst.Get()) SetPanel(ui->_GameplayUI, false);
  if (Button* retry = _PlayAgain.Get()) retry->GetGameObject().SetActive(true);
  GetGameObject().SetActive(true);
  // A second Open restarts the 3 s wait instead of leaving two calls pending.
  CancelSafe();
  Handle<GameObject> safeObject = safe;
  safeCall_ = Tweens::DelayedCall(kSafeDelay, [safeObject] { SetPanel(safeObject, true); }).SetLink(*this);
}

void UIGameover::TryAgain() {
  CancelSafe();
  // The load callback holds handles, not `this`, since the reload may destroy the panel.
  Handle<GameObject> safeObject = safe;
  Handle<GameObject> panel(&GetGameObject());
  SceneChanges::Load(SceneChanges::ActiveSceneName(), [safeObject, panel] {
    SetPanel(safeObject, false);
    SetPanel(panel, false);
  });
}

}  // namespace tuvari
