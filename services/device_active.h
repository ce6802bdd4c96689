#pragma once
#include "engine/core/component.h"

namespace tuvari {

// The device-session prompt, a panel of the switchboard: keep playing on this
// device, or leave it to the other device and see the shutdown notice.
class DeviceActive : public Component {
 public:
  static constexpr const char* kLinkedElsewhereMessage = "Your account is linked to another device.";

  // Hides the prompt (its parent object).
  void Yes();
  // Sets the shutdown message, shows the shutdown notice with it and hides the prompt's own object.
  void No();
};

}  // namespace tuvari
