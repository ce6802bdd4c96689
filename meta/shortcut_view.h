#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

// A view that one of the home drop-down's buttons opens in place of the home
// screen. However the view is closed (its close button, or the view's own
// code hiding it), the object the button hid comes back. A view that only
// goes out of sight with its parent (a tab change, a game scene) leaves it
// as it is, so the player finds the view again on return.
class ShortcutView : public Component {
 public:
  Handle<GameObject> _hidden;  // the object the drop-down button hid

 protected:
  void OnDisable() override;
};

}  // namespace tuvari
