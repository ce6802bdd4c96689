#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"

namespace tuvari {

// Disables a component _Delay seconds of real time after its own creation.
class DisableDelay : public Component {
 public:
  float _Delay = 0.5f;
  Handle<Component> _ToDisable;

 protected:
  void Awake() override;

 private:
  Tween pending_;
};

}  // namespace tuvari
