#include "meta/splash.h"

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "meta/panel.h"
#include "meta/scene_changes.h"
#include "meta/ui_controller.h"
#include "player/app.h"

namespace tuvari {

void Splash::Awake() { GetEngine().GetTime().targetFrameRate = kFrameRate; }

Routine Splash::LoadGame() {
  co_await WaitForSeconds{kMinimumSeconds};
  while (!App::loaded) co_await NextFrame{};
  co_await WaitForSeconds{kAfterLoadedSeconds};
  LoadScene();
}

// The splash goes with the start-up scene, so the hand-off holds only
// handles to what survives the load.
void Splash::LoadScene() {
  Handle<GameObject> interfaceRoot = _UIParent;
  SceneChanges::Load(SceneChanges::kHomeScene, [interfaceRoot] {
    Tweens::DelayedCall(kHandOffSeconds, [interfaceRoot] {
      if (UIController* ui = UIController::inst.Get()) ui->HideSplash();
      SetPanel(interfaceRoot, true);
    });
  });
}

}  // namespace tuvari
