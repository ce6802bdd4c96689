#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

// Keeps the objects that only make sense inside the messenger host switched off.
class MessengerOnlyObjects : public Component {
 public:
  std::vector<Handle<GameObject>> tgObjects;

 protected:
  // Every frame: each listed object active in the hierarchy is switched off.
  void Update() override;
};

}  // namespace tuvari
