#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"

namespace tuvari {

class Button;

// The game-over panel: a retry that reloads the scene, and a `safe` object
// shown 3 s (real time) after the panel opens. That delayed showing is
// cancelled when the panel closes or the retry starts.
class UIGameover : public Component {
 public:
  static constexpr float kSafeDelay = 3;  // real seconds

  Handle<Button> _PlayAgain;
  Handle<GameObject> safe;

  void Open();
  void TryAgain();

 protected:
  void Awake() override;
  void OnDisable() override { CancelSafe(); }

 private:
  void CancelSafe();

  TweenHandle safeCall_;
};

}  // namespace tuvari
