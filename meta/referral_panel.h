#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

class Text;

// One row of the referral list: position, the friend's messenger handle, and
// a clock (waiting) or a tick (joined).
class ReferralPanel : public Component {
 public:
  Handle<Text> _Rank;
  Handle<Text> _Name;
  Handle<GameObject> _Clock;
  Handle<GameObject> _Tick;
};

}  // namespace tuvari
