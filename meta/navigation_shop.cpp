/*
 * Works out the earn tab's button, image and badge from the profile on every refresh, keeping no
 * lock state of its own.
 */
#include "meta/navigation_shop.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/earn_page.h"
#include "meta/panel.h"
#include "player/app.h"
#include "player/player_profile.h"

namespace tuvari {

bool NavigationShop::IsLocked() {
  const PlayerProfile* profile = App::m_PlayerProfile.get();
  // No profile counts as locked. 104.5 feathers keep the tab locked, 105 open it, and with
  // _EarnUnlocked set the balance no longer matters.
  return !profile || (!profile->_EarnUnlocked && profile->_Feathers < kUnlockFeathers);
}

void NavigationShop::Refresh() {
  const bool locked = IsLocked();
  Button* button = GetComponent<Button>();
  if (button) button->SetEnabled(!locked);
  if (!imgs.empty())
    if (Image* first = imgs.front().Get()) first->SetSharedMaterial(locked ? _Desat : nullptr);
  const EarnPage* earn = _EarnPage.Get();
  SetPanel(_Notification, button && button->IsEnabled() && earn && earn->AreThereAnyIncompleteTasks());
}

}  // namespace tuvari
