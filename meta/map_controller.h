#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/vector3.h"
#include "meta/button_state_controller.h"
#include "player/enums.h"

namespace tuvari {

class Button;
class Text;

// One world page of the quest map. Each time it is shown it selects the quest
// mode on the play panel, hides the currency bar and lays out its five level
// buttons from the quest position; the level in progress gets the map bird
// and the play text, and the map scrolls to the current world.
class MapController : public Component {
 public:
  using ButtonState = ButtonStateController::ButtonState;
  static constexpr float kBirdMoveSeconds = 0.5f;      // game seconds
  static constexpr float kScrollAfterWorldSeconds = 1;  // game seconds
  static constexpr int kPageAfterLastWorld = 6;         // the scroll target once the quest wrapped round
  static constexpr const char* kAnimateToMap = "AnimateToMap";

  std::vector<Handle<ButtonStateController>> mapButtons;  // in level order
  Handle<GameObject> bird;                                // the map bird, shared by every page
  Handle<Button> playButton;
  Handle<Text> playButtonText;
  Enums::Theme mapTheme = Enums::Theme::OG;
  int worldIndexToScroll = 1;  // 1-based page

  // Every button's state from the quest position.
  void InitializeMap();
  // A button of the world in progress: completed, current (level 1 or after a
  // completed one) or locked.
  void SetLevelAndBird(ButtonStateController& button);
  // Makes the button current: scroll to the current world (1 s later right
  // after a finished world), the play text, the selection and the bird.
  void SetCurrentLevel(ButtonStateController& button);
  // Scrolls the map to worldIndexToScroll.
  void AnimateToMap();
  // "PLAY LEVEL n" for a current or completed level, else "LEVEL LOCKED".
  void UpdatePlayButtonText(int levelNumber, ButtonState state);
  // Selecting a level (locked ones too): the bird flies to it and the play text follows.
  void OnButtonClicked(ButtonStateController& button);
  // Faces the bird to the button's tick and flies it there in 0.5 s of game
  // time; the map does not scroll meanwhile.
  void MoveBirdToButton(ButtonStateController& button);

  bool IsBirdMoving() const { return birdMoving_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PutBirdOnPage();
  Routine FlyBird(Vector3 from, Vector3 to);
  void EndBirdMove();
  static void SetScrollEnabled(bool enabled);

  Coroutine birdMove_;
  Vector3 birdTarget_;  // page-local
  bool birdMoving_ = false;
};

}  // namespace tuvari
