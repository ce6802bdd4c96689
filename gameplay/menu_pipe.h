#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

// A demo pair's feather set-up, reset at every placement: the pickup text
// (`feather`) hidden, and the pickup itself shown again.
class MenuPipe : public Component {
 public:
  Handle<GameObject> feather;  // hidden each time the pair is enabled
  Handle<GameObject> pickup;   // shown each time the pair is enabled; may be empty

 protected:
  void OnEnable() override;
};

}  // namespace tuvari
