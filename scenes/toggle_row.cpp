/*
 * Builds a row of tabs in two steps: the row with its group and controller, then the toggles one
 * at a time beneath it. The row must come first, since a toggle takes its parent, group and label
 * colour from it. Changes of a toggle flow back to the controller through a listener.
 */
#include "scenes/toggle_row.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "foundation/toggle_controller.h"
#include "scenes/ui_kit.h"

namespace tuvari::UiKit {

ToggleController& AddToggleRow(Engine& engine, std::string name, GameObject* parent, Vector2 anchor, Vector2 position,
                               Vector2 size, Color labelColor, Color selectedLabelColor) {
  GameObject& row = Node(engine, name, parent, anchor, position, size);
  auto* group = row.AddComponent<ToggleGroup>();
  auto* controller = row.AddComponent<ToggleController>();
  controller->_toggleGroup = group;
  // Each row gets its own pair of materials, so rows share none; a row named "Tabs" gets
  // "TabsDefault" and "TabsSelected". This is why the name is copied into Node above and not
  // moved.
  controller->defaultMaterial = std::make_shared<Material>(name + "Default");
  controller->selectedMaterial = std::make_shared<Material>(name + "Selected");
  controller->defaultColor = labelColor;
  controller->selectedColor = selectedLabelColor;
  return *controller;
}

Toggle& AddRowToggle(Engine& engine, std::string name, ToggleController& row, std::string label, float fontSize,
                     Vector2 position, Vector2 size) {
  GameObject& object = Node(engine, std::move(name), &row.GetGameObject(), kCentre, position, size);
  AddImage(object, "button_off");
  GameObject& on = Fill(engine, "Selected", &object);
  Image& highlight = AddImage(on, "button_on");
  // Unselected until the row's controller selects it.
  AddLabel(engine, "Label", &object, std::move(label), fontSize, kCentre, {0, 0}, size).SetColor(row.defaultColor);
  auto* toggle = object.AddComponent<Toggle>();
  toggle->graphic = &highlight;
  // Joining the group comes before the listener is attached, so this step cannot call the
  // controller through it.
  toggle->SetGroup(row._toggleGroup.Get());
  // The listener holds handles and tests both, so a change that arrives after the row or the
  // toggle is gone does nothing. It ignores the new value: switching off reports to the controller
  // as well as switching on.
  Handle<ToggleController> owner(&row);
  Handle<Toggle> self(toggle);
  toggle->onValueChanged.AddListener([owner, self](bool) {
    if (owner && self) owner->OnToggleAction(*self);
  });
  return *toggle;
}

}  // namespace tuvari::UiKit
