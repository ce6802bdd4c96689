/*
 * Keeps a control's pressed state and colours its target graphic to match. Pointer events and
 * OnDisable change pressed_, and the tint is worked out afresh from the current state rather than
 * stored.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace tuvari {
namespace {
Color Scaled(Color c, float m) { return {c.r * m, c.g * m, c.b * m, c.a * m}; }
}  // namespace

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

Color Selectable::CurrentTint() const {
  if (transition != Transition::ColorTint) return Color::White();
  // This test comes before the pressed one, so a control that stops being interactable during a
  // press shows its disabled colour.
  if (!IsInteractable()) return Scaled(colors.disabledColor, colors.colorMultiplier);
  if (pressed_) return Scaled(colors.pressedColor, colors.colorMultiplier);
  return Scaled(colors.normalColor, colors.colorMultiplier);
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button == 0 && IsInteractable()) pressed_ = true;
  ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& data) {
  // A release counts even when the control is no longer interactable, so that the press does not
  // stick.
  if (data.button == 0) pressed_ = false;
  ApplyTransition();
}

Graphic* Selectable::GetTargetGraphic() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return GetComponent<Graphic>();
}

// A switched-off control shows its normal look and forgets a press.
void Selectable::OnDisable() {
  pressed_ = false;
  if (Graphic* g = GetTargetGraphic())
    g->SetTransitionTint(transition == Transition::ColorTint ? Scaled(colors.normalColor, colors.colorMultiplier) : Color::White());
}

void Selectable::ApplyTransition() {
  if (Graphic* g = GetTargetGraphic()) g->SetTransitionTint(CurrentTint());
}

}  // namespace tuvari
