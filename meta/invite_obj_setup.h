#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

// The invitation tab's pages. The first opening shows a one-time tutorial
// without the tab bar; later openings show the invitation page.
class InviteObjSetup : public Component {
 public:
  static constexpr const char* kScreenEvent = "screen_invite";

  Handle<GameObject> _Referrals;
  Handle<GameObject> _Invite;
  Handle<GameObject> _Tut;

  // The tutorial's close: the invitation page and the tab bar come back.
  void CloseTutorial();
  // The referral list over the invitation page, or back.
  void ShowReferrals(bool show);

 protected:
  void OnEnable() override;
};

}  // namespace tuvari
