#pragma once
#include "engine/core/component.h"

namespace tuvari {

// Each time it is enabled: every child off, then one drawn child on.
class RandomChildActivator : public Component {
 protected:
  void OnEnable() override;
};

}  // namespace tuvari
