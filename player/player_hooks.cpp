/*
 * Forwards calls to whichever hooks are installed and falls back to doing nothing, or to a score
 * of 0, when one is empty.
 */
#include "player/player_hooks.h"

namespace tuvari {

void PlayerHooks::UpdateHelmetText() {
  if (updateHelmetText) updateHelmetText();
}

int PlayerHooks::RunScore() { return runScore ? runScore() : 0; }

void PlayerHooks::SendPartnerEvent(Enums::GameTaskType type, const std::string& taskId) {
  if (sendPartnerEvent) sendPartnerEvent(type, taskId);
}

void PlayerHooks::Reset() {
  updateHelmetText = nullptr;
  runScore = nullptr;
  sendPartnerEvent = nullptr;
}

}  // namespace tuvari
