#pragma once
#include "foundation/debug_parent.h"

namespace tuvari {

// A marker at the highest (`_Max`) or the lowest pipe centre.
class DebugPipeCenter : public DebugParent {
 public:
  bool _Max = false;

 protected:
  void Start() override;
};

}  // namespace tuvari
