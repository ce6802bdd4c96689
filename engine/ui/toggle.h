#pragma once
#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace tuvari {

class Graphic;
class ToggleGroup;

// An on/off switch. A click flips it while interactable; onValueChanged runs
// with the new value whenever the value really changes (by a click or by
// SetIsOn from code). In a group, switching one on switches the others off,
// and the last one on cannot be switched off unless the group allows it.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;
  // Shown while on (its visibility alpha is 1 on, 0 off).
  Handle<Graphic> graphic;

  bool GetIsOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleGroup* GetGroup() const { return group_.Get(); }
  // Joins a group (null leaves it).
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowGraphic();

  bool isOn_ = false;
  Handle<ToggleGroup> group_;
};

}  // namespace tuvari
