#pragma once
#include "foundation/debug_parent.h"

namespace tuvari {

// A marker at the height at and above which the bird does not flap.
class DebugYBound : public DebugParent {
 protected:
  void Start() override;
};

}  // namespace tuvari
