#pragma once
#include "engine/core/component.h"

namespace tuvari {

// Starts the home demo flight 0.15 s of game time after it first runs: the
// scene's round plays (pairs and ground move) and the demo bird flies. The
// first upgrade after that starts a stopped demo once more.
class MenuStart : public Component {
 public:
  static constexpr float kStartDelay = 0.15f;  // s of game time

  // The upgrade ladder's handler: play, the demo bird on and flying; then it removes itself.
  void UpgradeAction(int index);

 protected:
  void Start() override;

 private:
  Routine StartDemo();
};

}  // namespace tuvari
