/*
 * Chooses between tutorial, invitation page and referral list by switching three panels, with the
 * profile's _InviteTut flag deciding what the tab opens on.
 */
#include "meta/invite_obj_setup.h"

#include "meta/meta_services.h"
#include "meta/panel.h"
#include "meta/ui_click.h"
#include "meta/ui_controller.h"
#include "player/app.h"
#include "player/player_profile.h"

namespace tuvari {
namespace {

void ShowNavigation(bool show) {
  if (UIController* ui = UIController::inst.Get()) SetPanel(ui->_Navigation, show);
}

}  // namespace

void InviteObjSetup::OnEnable() {
  MetaServices::LogEvent(kScreenEvent);
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (profile && profile->_InviteTut) {
    SetPanel(_Tut, false);
    SetPanel(_Referrals, false);
    SetPanel(_Invite, true);
    return;
  }
  SetPanel(_Tut, true);
  ShowNavigation(false);
  SetPanel(_Referrals, false);
  SetPanel(_Invite, false);
  // Set as the tutorial appears, not when it is closed, so leaving the tab midway counts as seen.
  // Without a profile the tutorial shows at each opening.
  if (profile) profile->_InviteTut = true;
}

void InviteObjSetup::CloseTutorial() {
  PlayUiClick();
  SetPanel(_Tut, false);
  SetPanel(_Invite, true);
  ShowNavigation(true);
}

void InviteObjSetup::ShowReferrals(bool show) {
  PlayUiClick();
  SetPanel(_Referrals, show);
  SetPanel(_Invite, !show);
}

}  // namespace tuvari
