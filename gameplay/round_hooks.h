#pragma once
#include <functional>

#include "engine/core/event.h"

namespace tuvari {

// Calls from a round into the layers above gameplay (ranks, rewards, panels,
// adverts, backend). Those layers install them when they start; an empty hook
// does the stand-in written beside it, so a round plays on its own.
struct RoundHooks {
  // RankSystem::PromoteToNextRank: promote after a classic death that scored
  // runScore pipes, answer whether a tier was crossed (it sets
  // ClassicMode::rankJumped when the rank rose). Empty: no promotion, false.
  static inline std::function<bool(int runScore)> promoteToNextRank;
  // Shows UIController::_RankUpScreen. Empty: the after-round hand-off runs instead.
  static inline std::function<void()> showRankUpScreen;
  // EggRewardController::ShowRewardWindow through the service root. Empty: RoundHandOff,
  // which reloads the classic scene or loads the current quest world's scene.
  static inline std::function<void(bool isWin)> showRewardWindow;
  // UIController::EggEarnings(EggRewardType::Trophy), for the developer win. Empty: nothing.
  static inline std::function<void()> showTrophyEarnings;
  // AdsManager::ShowAd. Empty: a stand-in line on the log.
  static inline std::function<void()> showAd;
  // ApiManager::SendMetadata (started, not awaited). Empty: nothing.
  static inline std::function<void()> sendMetadata;
  // UIController::EquipHelmet of the running switchboard, or null. Empty: no helmet event.
  static inline std::function<Event<>*()> equipHelmetEvent;
  // RivalsController::KillAi when a Rivals race runs; empty when no race exists.
  static inline std::function<void()> rivalsKillAi;
  // UIController::OpenGameplay(showCoin): shows the gameplay panel. Empty: nothing.
  static inline std::function<void(bool showCoin)> openGameplay;
  // Shows or hides the gameplay panel's "TAP TO FLAP", which the race shows
  // while its bird waits on the bus for the first tap. Empty: nothing.
  static inline std::function<void(bool shown)> showFlapHint;

  static constexpr const char* kAdStandInLine = "AdsManager.ShowAd: interstitial advert (no advert service yet)";

  static bool PromoteToNextRank(int runScore);
  static void ShowRankUpScreen();
  static void ShowRewardWindow(bool isWin);
  static void ShowTrophyEarnings();
  static void ShowAd();
  static void SendMetadata();
  static Event<>* EquipHelmetEvent();
  static void OpenGameplay(bool showCoin);
  static void ShowFlapHint(bool shown);
  // Empties every hook.
  static void Reset();
};

}  // namespace tuvari
