#pragma once
#include "engine/core/component.h"

namespace tuvari {

// Base of the developer markers that show a tuning limit with their own
// interface rectangle; its creation step does nothing.
class DebugParent : public Component {
 protected:
  void Awake() override;
};

}  // namespace tuvari
