#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/ui/button.h"

namespace tuvari {

// The Rivals lobby: counts "players" up to 100 with small bird icons jumping
// in, then opens the start button, which stops every running tween, sets the
// round flag (no OnPlay), starts the race and removes the lobby.
class AISetup : public Component {
 public:
  static constexpr int kFullLobby = 100;
  static constexpr int kMaxIconsPerStep = 60;
  static constexpr float kFirstStepDelay = 1.5f;  // s of real time after the lobby is enabled
  static constexpr float kLongestStep = 0.15f;    // s of game time between steps at a count of 0
  static constexpr int kCountForFastSteps = 60;   // from here on the steps follow frame by frame
  static constexpr float kMirroredScale = 0.85f;
  static constexpr float kMinJumpPower = 300;
  static constexpr float kMaxJumpPower = 500;
  static constexpr float kJumpSeconds = 1;
  static constexpr const char* kCountStep = "LoadPlayers";

  ObjectTemplate birdPrefab;                // a lobby bird icon
  std::vector<Handle<GameObject>> contentParent;  // the 4 start slots of the icons
  std::vector<Handle<GameObject>> jumpTo;         // the 4 landing spots
  Handle<tuvari::Button> Button;                  // the start button
  Handle<GameObject> TapToBegin;                  // shown once the lobby is full
  int c = 0;   // players counted, 0..100
  int aa = 0;  // next start slot, 0..3

  // One count step; the last opens the start button.
  void LoadPlayers();
  // The start button's click.
  void StartRace();
  // Players added by a step from this count (1, then 2 or 3, then 5).
  static int StepAfter(int count);
  // Game seconds to the next step at this count.
  static float DelayAt(int count);

 protected:
  void OnEnable() override;

 private:
  void AddIcon();
  void SetButtonOn(bool on);
};

}  // namespace tuvari
