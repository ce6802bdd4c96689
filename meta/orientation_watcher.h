#pragma once
#include "engine/core/component.h"

namespace tuvari {

// Tells the switchboard when the screen turns to landscape (wrong for this
// portrait game) and back. It runs every frame whatever the game clock does.
class OrientationWatcher : public Component {
 public:
  static bool IsWrong(int width, int height) { return width > height; }

 protected:
  void Update() override;

 private:
  bool shown_ = false;
};

}  // namespace tuvari
