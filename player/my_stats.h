#pragma once
#include "engine/core/component.h"

namespace tuvari {

// Developer keys A to O: each press bumps one statistic of the player's
// tracker, as the game's own increments do (queued, nothing saved by itself).
class MyStats : public Component {
 protected:
  void Update() override;
};

}  // namespace tuvari
