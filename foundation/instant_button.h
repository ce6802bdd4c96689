#pragma once
#include "engine/core/component.h"

namespace tuvari {

// Fires its button's click once, as soon as it is created.
class InstantButton : public Component {
 protected:
  void Awake() override;
};

}  // namespace tuvari
