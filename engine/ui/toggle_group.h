#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
 public:
  // Off: one toggle always stays on once any is.
  bool allowSwitchOff = false;

  // The toggles that joined, in joining order (switched-off objects leave).
  std::vector<Toggle*> Toggles() const;
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  // Switches every other toggle off (each notifying when asked).
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  void SetAllTogglesOff(bool notify = true);
  // Without switch-off, switches the first toggle on when none is.
  void EnsureValidState();

  // Used by Toggle::SetGroup.
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);

 protected:
  void Start() override { EnsureValidState(); }

 private:
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace tuvari
