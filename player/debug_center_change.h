#pragma once
#include "foundation/debug_parent.h"

namespace tuvari {

// A marker as high as the largest step of the pipe-centre walk from one pipe to the next.
class DebugCenterChange : public DebugParent {
 protected:
  void Start() override;
};

}  // namespace tuvari
