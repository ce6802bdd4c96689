#include "gameplay/death_cycles.h"

#include "engine/core/game_object.h"
#include "player/app.h"
#include "player/player_profile.h"

namespace tuvari {

void DeathCycles::Awake() {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile) return;
  const int n = profile->_DeathCycles;
  // A counter outside the list (an older save, a bad value) shows nothing and starts over.
  if (n < 0 || static_cast<size_t>(n) >= children.size() || !children[static_cast<size_t>(n)]) {
    profile->_DeathCycles = 0;
    return;
  }
  children[static_cast<size_t>(n)]->SetActive(true);
  profile->_DeathCycles = n + 1 >= 2 ? 0 : n + 1;
}

}  // namespace tuvari
