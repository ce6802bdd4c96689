#include "engine/ui/button.h"

namespace tuvari {

void Button::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (data.button == 0 && IsInteractable()) onPress.Invoke(data);
}

void Button::OnPointerUp(PointerEventData& data) {
  // A release counts for a press the button took while interactable.
  const bool wasPressed = IsPressed();
  Selectable::OnPointerUp(data);
  if (data.button == 0 && wasPressed) onRelease.Invoke(data);
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button == 0 && IsInteractable()) onClick.Invoke();
}

}  // namespace tuvari
