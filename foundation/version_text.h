#pragma once
#include "engine/core/component.h"

namespace tuvari {

// Empties its text at creation.
class VersionText : public Component {
 protected:
  void Awake() override;
};

}  // namespace tuvari
