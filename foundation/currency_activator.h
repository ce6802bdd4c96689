#pragma once
#include "engine/core/component.h"
#include "engine/ui/ui_event.h"

namespace tuvari {

// Raises OnActivate when enabled and OnDeactivate when disabled.
class CurrencyActivator : public Component {
 public:
  UiEvent<> OnActivate;
  UiEvent<> OnDeactivate;

 protected:
  void OnEnable() override { OnActivate.Invoke(); }
  void OnDisable() override { OnDeactivate.Invoke(); }
};

}  // namespace tuvari
