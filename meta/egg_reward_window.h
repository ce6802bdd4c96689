#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace tuvari {

// The egg reward window on the switchboard's panel. Nothing opens it yet;
// the after-run controller hides it after every scene change and listens to
// its hide event once a caller connects it.
class EggRewardWindow : public Component {
 public:
  Event<> OnHideAction;
};

}  // namespace tuvari
