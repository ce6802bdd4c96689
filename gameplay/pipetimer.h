#pragma once
#include "engine/core/component.h"

namespace tuvari {

// A marker on pipe objects; its operations do nothing.
class pipetimer : public Component {
 public:
  void StartTimer() {}
  void StopTimer() {}
};

}  // namespace tuvari
