#include "services/vendor.h"

#include "engine/platform/settings.h"
#include "player/app.h"
#include "player/player_profile.h"

namespace tuvari {

// No messenger host hands an identity to the desktop build: the development
// identity settings stand in for it.
void Vendor::GetVendor() {
  if (!App::m_PlayerProfile) return;
  PlayerProfile& profile = *App::m_PlayerProfile;
  const Settings& settings = Settings::Current();
  profile._tgID = settings.devMessengerUserId;
  profile._TGHandle = settings.devMessengerUserName;
  profile._tg_init_str = settings.devMessengerInitData;
}

}  // namespace tuvari
