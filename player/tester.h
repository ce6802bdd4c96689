#pragma once
#include "engine/core/component.h"

namespace tuvari {

// Logs the trophy egg's base feathers of every rank once, when it starts.
class Tester : public Component {
 protected:
  void Start() override;
};

}  // namespace tuvari
