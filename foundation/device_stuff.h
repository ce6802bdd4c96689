#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

// Switches `d` on each time it is enabled.
class DeviceStuff : public Component {
 public:
  Handle<GameObject> d;

 protected:
  void OnEnable() override;
};

}  // namespace tuvari
