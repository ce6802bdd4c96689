#pragma once
#include <string>

#include "engine/core/component.h"

namespace tuvari {

// The text of the shutdown notice: App::shutdownMessage when it wakes, or the
// message it is shown with.
class ShutdownMessage : public Component {
 public:
  void Show(const std::string& message);

 protected:
  void Awake() override;
};

}  // namespace tuvari
