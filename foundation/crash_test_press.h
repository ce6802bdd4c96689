#pragma once
#include "engine/core/component.h"

namespace tuvari::crashtest {

// A test control: a press writes "hi" into its own text.
class press : public Component {
 public:
  void Press();
};

}  // namespace tuvari::crashtest
