#pragma once
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "player/preference_keys.h"

namespace tuvari {

class Button;
class HomePage;
class Slider;
class ToggleController;
struct PointerEventData;

// The mode a start of the home play panel uses.
enum class TGameMode { Quest = 0, Classic = 1 };

// The home screen's play panel, held by the service root. A tap on the play
// button starts a classic round in "Trophy"; a press held past 2 s stores the
// developer flag "GodMode" 1 and starts 1 s of game time after the threshold.
// While a start is pending (from the press until the game scene has loaded,
// the load has failed, or the panel is shown again) further presses and
// starts are ignored.
class GameModeController : public Component {
 public:
  // Calls into the interface above gameplay, installed by the meta layer; empty ones do nothing.
  struct Hooks {
    // HomePage::StopMusic of the panel's home page, before a game scene loads.
    static inline std::function<void(HomePage*)> stopHomeMusic;
    // Once a game scene has loaded: hide the home screen, tab bar, quest map
    // and currency bar; remove the home page's demo flight.
    static inline std::function<void(HomePage*)> enterGameScene;
    // Once "Home" has loaded from a scene control: back to the main menu.
    static inline std::function<void()> backToMainMenu;
    static void Reset();
  };

  static constexpr const char* kClassicScene = "Trophy";
  static constexpr const char* kHomeScene = "Home";
  static constexpr std::string_view kGodModeKey = PreferenceKeys::godMode;
  static constexpr float kStartDelayAfterHold = 1;    // game seconds
  static constexpr float kButtonLockSeconds = 0.1f;  // real seconds

  Handle<HomePage> _homePage;
  Handle<Button> _playButton;
  // The mode toggle (quest 0, classic 1): its choice is the mode of the next
  // start, which the play button sets back to classic.
  Handle<ToggleController> _toggleController;
  Handle<Slider> godSlider;  // the long-press progress bar
  TGameMode _lastSelectedGameMode = TGameMode::Classic;
  Coroutine _timerHolderCor;
  float longPressThreshold = 2;
  bool _isPressed = false;
  float _currentPressedTime = 0;

  // A round of the selected mode: the current quest world's scene, or "Trophy".
  void StartCoreGame();
  void RestartGame() { StartCoreGame(); }
  void LoadSceneGame(const std::string& sceneName);
  void BackToMainMenu();
  // Logs the flag and stores "GodMode" 1 or 0 (no key prefix).
  void GodMode(bool isGod);
  void OnToggleAction(int index) { _lastSelectedGameMode = static_cast<TGameMode>(index); }

  bool IsStartPending() const { return startPending_; }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void OnPressed(const PointerEventData& data);
  void OnReleased(const PointerEventData& data);
  Routine HoldTimer();
  void BeginRound();
  void ShowSlider(bool show);
  void LockPlayButton();

  bool startPending_ = false;
};

}  // namespace tuvari
