#pragma once
#include "engine/core/component.h"

namespace tuvari {

// Drifts left at the base speed while the round plays; destroys its object
// once no camera sees it any more.
class SimpleMove : public Component {
 protected:
  void Update() override;

 private:
  bool seen_ = false;
};

}  // namespace tuvari
