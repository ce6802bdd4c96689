#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

// Shows the child picked by the profile's death-cycle counter, then advances
// the counter (0, 1, 0, 1, ...; a value of 2 or more returns to 0).
class DeathCycles : public Component {
 public:
  std::vector<Handle<GameObject>> children;

 protected:
  void Awake() override;
};

}  // namespace tuvari
