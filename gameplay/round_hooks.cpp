/*
 * Forwards calls from a round to installed functions and decides what stands in while a hook is
 * empty: a fixed answer, a log line, the built-in scene change or nothing. The hooks are static,
 * so one set serves the whole program and lasts across scenes until it is replaced or reset.
 */
#include "gameplay/round_hooks.h"

#include "engine/platform/log.h"
#include "gameplay/round_hand_off.h"

namespace tuvari {

bool RoundHooks::PromoteToNextRank(int runScore) { return promoteToNextRank ? promoteToNextRank(runScore) : false; }

void RoundHooks::ShowRankUpScreen() {
  if (showRankUpScreen)
    showRankUpScreen();
  else
    ShowRewardWindow(false);  // without the screen the round would never move on
}

void RoundHooks::ShowRewardWindow(bool isWin) {
  if (showRewardWindow)
    showRewardWindow(isWin);
  else
    RoundHandOff::ShowRewardWindow(isWin);
}

void RoundHooks::ShowTrophyEarnings() {
  if (showTrophyEarnings) showTrophyEarnings();
}

void RoundHooks::ShowAd() {
  if (showAd)
    showAd();
  else
    Log::Info(kAdStandInLine);
}

void RoundHooks::SendMetadata() {
  if (sendMetadata) sendMetadata();
}

Event<>* RoundHooks::EquipHelmetEvent() { return equipHelmetEvent ? equipHelmetEvent() : nullptr; }

void RoundHooks::OpenGameplay(bool showCoin) {
  if (openGameplay) openGameplay(showCoin);
}

void RoundHooks::ShowFlapHint(bool shown) {
  if (showFlapHint) showFlapHint(shown);
}

// rivalsKillAi has no forwarding method here, so its callers must test it themselves: calling an
// empty std::function throws.
void RoundHooks::Reset() {
  promoteToNextRank = nullptr;
  showRankUpScreen = nullptr;
  showRewardWindow = nullptr;
  showTrophyEarnings = nullptr;
  showAd = nullptr;
  sendMetadata = nullptr;
  equipHelmetEvent = nullptr;
  rivalsKillAi = nullptr;
  openGameplay = nullptr;
  showFlapHint = nullptr;
}

}  // namespace tuvari
