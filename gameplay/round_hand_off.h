#pragma once

namespace tuvari {

// The after-round scene change that stands in for the egg reward controller's
// hand-off until the meta layer installs its own (RoundHooks::showRewardWindow):
// the classic scene reloads; a won quest level advances the quest position;
// a quest round then loads the current world's scene, or returns "Home" 1 s
// (game time) later once the world is complete. Scenes load behind the cloud
// transition when the service root has a scene loader, else directly.
struct RoundHandOff {
  static constexpr const char* kHomeScene = "Home";

  static void ShowRewardWindow(bool isWin);
  // After a won level: the next quest level, its death count cleared, the profile's level, the profile push.
  static void UpdateQuestLevel();
  // Stops the round and loads "Home".
  static void WorldCompleteAnimation();
  // Loads the active scene again.
  static void RestartGame();
  // The race's end: back to the home screen through the play panel's main-menu
  // return (the tab bar and the currency bar with it); "Home" alone without a panel.
  static void ReturnFromRace();
};

}  // namespace tuvari
