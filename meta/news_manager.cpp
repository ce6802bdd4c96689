/*
 * Stores the news controller's version as the one read; with no controller that is 0.
 */
#include "meta/news_manager.h"

#include "meta/news_controller.h"
#include "player/app.h"
#include "player/player_profile.h"

namespace tuvari {

void NewsManager::OnEnable() {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile) return;
  const NewsController* news = NewsController::Instance();
  profile->_NewsRead = news ? news->GetVersion() : 0;
}

}  // namespace tuvari
