#pragma once
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/material.h"

namespace tuvari {

class Toggle;
class ToggleGroup;

// A row of tab toggles (the children of a toggle group, in order): the
// selected one's label takes the selected material and colour, and switching
// one on raises OnToggleInvoked with its sibling index. Every change clicks,
// once a frame.
class ToggleController : public Component {
 public:
  Event<int> OnToggleInvoked;
  Handle<ToggleGroup> _toggleGroup;
  MaterialRef defaultMaterial;
  MaterialRef selectedMaterial;
  Color defaultColor = Color::White();
  Color selectedColor = Color::White();
  Handle<Toggle> _lastToggle;

  ToggleController();

  // Bound to each toggle's value change.
  void OnToggleAction(Toggle& toggle);
  // The toggle's label look: selected when enabled, else the default.
  void SetMaterial(Toggle& toggle, bool enabled);

 protected:
  // Selects the first toggle without raising its change.
  void Awake() override;

 private:
  long long lastClickFrame_ = -1;
};

}  // namespace tuvari
