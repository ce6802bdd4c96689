#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace tuvari {

// The launch: 60 frames per second, 2.5 s of game time, then frame by frame
// until the player is loaded, 0.1 s more, then "Home" behind the cloud
// transition. 0.05 s (real time) after "Home" has loaded the switchboard
// hides the splash and the interface root switches on; the interface wakes
// for the first time then.
class Splash : public Component {
 public:
  static constexpr int kFrameRate = 60;
  static constexpr float kMinimumSeconds = 2.5f;
  static constexpr float kAfterLoadedSeconds = 0.1f;
  static constexpr float kHandOffSeconds = 0.05f;  // real time

  Handle<GameObject> _UIParent;

 protected:
  void Awake() override;
  void Start() override { StartCoroutine(LoadGame()); }

 private:
  Routine LoadGame();
  void LoadScene();
};

}  // namespace tuvari
