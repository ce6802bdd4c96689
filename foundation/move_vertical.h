#pragma once
#include "engine/core/component.h"

namespace tuvari {

// Floats its object up and down for ever: from its local y at creation to
// minus that y and back, 3 s each way, easing in and out.
class MoveVertical : public Component {
 protected:
  void Awake() override;
};

}  // namespace tuvari
