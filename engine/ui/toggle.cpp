#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace tuvari {

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
  group_ = group;
  if (group && IsActiveAndEnabled()) group->RegisterToggle(*this);
  // Joining a group that already has one on switches this one off.
  if (group && isOn_ && IsActiveAndEnabled()) group->NotifyToggleOn(*this);
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button == 0 && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* group = group_.Get()) group->RegisterToggle(*this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
  Selectable::OnDisable();
}

// Also picks up a graphic assigned after the toggle was enabled.
void Toggle::LateUpdate() {
  Selectable::LateUpdate();
  ShowGraphic();
}

void Toggle::Set(bool value, bool notify) {
  const bool old = isOn_;
  isOn_ = value;
  ToggleGroup* group = group_.Get();
  if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
    // The last toggle on stays on when the group does not allow all off.
    if (!isOn_ && !group->allowSwitchOff && !group->AnyTogglesOn()) isOn_ = true;
    if (isOn_ && !old) group->NotifyToggleOn(*this, notify);
  }
  ShowGraphic();
  if (notify && isOn_ != old) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->SetVisibilityAlpha(isOn_ ? 1.0f : 0.0f);
}

}  // namespace tuvari
