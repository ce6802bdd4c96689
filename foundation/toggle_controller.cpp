/*
 * Keeps one toggle's label highlighted: Awake picks the group's first child, and later changes
 * arrive at OnToggleAction, which moves the highlight and raises the event. _lastToggle links the
 * two, holding the toggle whose label must go back to the default look.
 */
#include "foundation/toggle_controller.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "foundation/widget_hooks.h"

namespace tuvari {

ToggleController::ToggleController() {
  OnToggleInvoked.Add([](int) {});
}

void ToggleController::Awake() {
  ToggleGroup* group = _toggleGroup.Get();
  Transform* first = group && group->GetTransform().GetChildCount() > 0 ? group->GetTransform().GetChild(0) : nullptr;
  Toggle* toggle = first ? first->GetGameObject().GetComponent<Toggle>() : nullptr;
  // An empty group, or a first child without a toggle, leaves nothing selected.
  if (!toggle) return;
  _lastToggle = toggle;
  // No notification means no click and no event, so the label's look has to be set by hand.
  toggle->SetIsOnWithoutNotify(true);
  SetMaterial(*toggle, true);
}

void ToggleController::SetMaterial(Toggle& toggle, bool enabled) {
  Text* label = toggle.GetGameObject().GetComponentInChildren<Text>(true);
  if (!label) return;
  label->SetSharedMaterial(enabled ? selectedMaterial : defaultMaterial);
  label->SetColor(enabled ? selectedColor : defaultColor);
}

void ToggleController::OnToggleAction(Toggle& toggle) {
  // A tap that switches one toggle on switches the last one off in the same
  // frame: two changes, one click.
  if (Time::FrameCount() != lastClickFrame_) {
    lastClickFrame_ = Time::FrameCount();
    WidgetHooks::PlayButtonClip();
  }
  // A toggle going off needs no work here: the one going on resets its label through _lastToggle.
  if (!toggle.GetIsOn()) return;
  // The default look goes on first, so a toggle that is already the last one still ends up
  // selected.
  if (Toggle* last = _lastToggle.Get()) SetMaterial(*last, false);
  _lastToggle = &toggle;
  SetMaterial(toggle, true);
  OnToggleInvoked.Raise(toggle.GetTransform().GetSiblingIndex());
}

}  // namespace tuvari
