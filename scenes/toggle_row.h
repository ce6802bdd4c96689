#pragma once
#include <string>

#include "engine/core/color.h"
#include "engine/core/vector2.h"

namespace tuvari {

class Engine;
class GameObject;
class Toggle;
class ToggleController;

namespace UiKit {

// The label of an unselected toggle, light on its grey face, and of the selected one.
inline constexpr Color kToggleLabel{0.86f, 0.88f, 0.92f};
inline constexpr Color kSelectedToggleLabel = Color::White();

// A row of tab toggles under one ToggleController (its toggles are the row's
// children, in order), pinned to a point of its parent; the selected toggle's
// label takes the selected colour.
ToggleController& AddToggleRow(Engine& engine, std::string name, GameObject* parent, Vector2 anchor, Vector2 position,
                               Vector2 size, Color labelColor, Color selectedLabelColor);
// The next toggle of the row: off and on pictures and a centred label, at a
// position from the row's centre; its changes go to the row's controller.
Toggle& AddRowToggle(Engine& engine, std::string name, ToggleController& row, std::string label, float fontSize,
                     Vector2 position, Vector2 size);

}  // namespace UiKit
}  // namespace tuvari
