/*
 * Holds the toggles of a group by handle, in joining order, and switches them through Toggle::Set.
 * That method calls back into the group: it asks AnyTogglesOn before letting a toggle go off and
 * calls NotifyToggleOn when one goes on. The on/off state lives in the toggles, so the queries
 * scan the list.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace tuvari {

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  for (const Handle<Toggle>& t : toggles_)
    if (Toggle* toggle = t.Get()) out.push_back(toggle);
  return out;
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Toggles())
    if (t->GetIsOn()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : Toggles())
    if (t->GetIsOn()) return t;
  return nullptr;
}

// The given toggle must already be on: when allowSwitchOff is off, Toggle::Set refuses to switch a
// toggle off if that would leave none on.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  for (Toggle* t : Toggles())
    if (t != &toggle && t->GetIsOn()) t->Set(false, notify);
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allowed = allowSwitchOff;
  // Without this the last toggle would find no other on and switch itself back on.
  allowSwitchOff = true;
  for (Toggle* t : Toggles()) t->Set(false, notify);
  allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
  std::vector<Toggle*> toggles = Toggles();
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles.empty()) toggles.front()->SetIsOn(true);
  // More than one on (set without notifying): keep the first.
  std::vector<Toggle*> on = ActiveToggles();
  if (on.size() > 1) NotifyToggleOn(*on.front());
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [](const Handle<Toggle>& t) { return !t; });
  // SetGroup and OnEnable may both register the same toggle; a repeat keeps its first place.
  if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Handle<Toggle>& t) { return t.Get() == &toggle; }))
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [&](const Handle<Toggle>& t) { return !t || t.Get() == &toggle; });
}

}  // namespace tuvari
