#pragma once
#include "engine/core/component.h"

namespace tuvari {

// A test object: at creation it loads the scene at build index 1 directly.
class RandomTest : public Component {
 protected:
  void Awake() override;
};

}  // namespace tuvari
