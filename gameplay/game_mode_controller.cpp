/*
 * Turns presses of the play button into scene loads. OnPressed starts HoldTimer; either an early
 * release or the timer itself reaches BeginRound, which stores the flag and goes through
 * StartCoreGame to LoadSceneGame. _isPressed, _timerHolderCor and startPending_ together keep one
 * press from starting two rounds.
 */
#include "gameplay/game_mode_controller.h"

#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "foundation/service_root.h"
#include "foundation/toggle_controller.h"
#include "foundation/widget_hooks.h"
#include "gameplay/service_root_scenes.h"
#include "player/enums.h"
#include "player/game_constants.h"

namespace tuvari {
namespace {

// Calling an empty std::function throws, so hooks that were not installed are skipped here.
void Run(const std::function<void()>& hook) {
  if (hook) hook();
}

void Run(const std::function<void(HomePage*)>& hook, const Handle<HomePage>& page) {
  if (hook) hook(page.Get());
}

constexpr const char* kCaller = "GameModeController";

}  // namespace

void GameModeController::Hooks::Reset() {
  stopHomeMusic = nullptr;
  enterGameScene = nullptr;
  backToMainMenu = nullptr;
}

void GameModeController::Start() {
  if (Button* play = _playButton.Get()) {
    play->onPress.AddListener([this](const PointerEventData& d) { OnPressed(d); }, this);
    play->onRelease.AddListener([this](const PointerEventData& d) { OnReleased(d); }, this);
  }
  if (ToggleController* toggle = _toggleController.Get())
    toggle->OnToggleInvoked.Add(this, &GameModeController::OnToggleAction);
  _lastSelectedGameMode = TGameMode::Classic;
}

// A hold cut short by the panel going away must not block the next press.
void GameModeController::OnEnable() {
  _lastSelectedGameMode = TGameMode::Classic;
  _isPressed = false;
  startPending_ = false;
  if (Button* play = _playButton.Get()) play->GetGameObject().SetActive(true);
  // The maximum is taken from the threshold at each showing, so the full bar matches the hold time
  // in use.
  if (Slider* slider = godSlider.Get()) {
    slider->GetGameObject().SetActive(false);
    slider->SetMaxValue(longPressThreshold);
    slider->SetValue(0);
  }
}

void GameModeController::ShowSlider(bool show) {
  if (Slider* slider = godSlider.Get()) slider->GetGameObject().SetActive(show);
}

// The click comes with the press that the panel takes: the start at the
// release locks the button, so a click handler on it would never hear the tap.
void GameModeController::OnPressed(const PointerEventData& /*data*/) {
  // The timer check covers the second after the threshold, when _isPressed is already false and
  // startPending_ is not yet set.
  if (_isPressed || startPending_ || !_timerHolderCor.IsDone()) return;
  WidgetHooks::PlayButtonClip();
  _isPressed = true;
  _currentPressedTime = 0;
  ShowSlider(true);
  _timerHolderCor = StartCoroutine(HoldTimer());
}

void GameModeController::OnReleased(const PointerEventData& /*data*/) {
  if (!_isPressed) return;  // after the threshold the timer starts the round
  ShowSlider(false);
  _isPressed = false;
  // Left running, the timer would see _isPressed false, wait its second and call BeginRound again.
  // The empty handle lets the next press through.
  StopCoroutine(_timerHolderCor);
  _timerHolderCor = Coroutine();
  BeginRound();
}

Routine GameModeController::HoldTimer() {
  while (_isPressed) {
    co_await NextFrame{};
    _currentPressedTime += Time::DeltaTime();
    if (Slider* slider = godSlider.Get()) slider->SetValue(_currentPressedTime);
    // Clearing the flag ends the loop and makes the later release a no-op. With a threshold of 2,
    // a frame that brings the time to exactly 2 goes on; 2.01 ends the hold.
    if (_currentPressedTime > longPressThreshold) _isPressed = false;
  }
  co_await WaitForSeconds{kStartDelayAfterHold};
  BeginRound();
}

void GameModeController::BeginRound() {
  // The time is kept from the hold: 2.01 stores 1, while a 0.3 s tap stores 0 and so also switches
  // off a flag set earlier.
  GodMode(_currentPressedTime > longPressThreshold);
  Context* context = Context::Instance.Get();
  if (GameModeController* root = context ? context->GetGameModeController() : nullptr)
    root->_lastSelectedGameMode = TGameMode::Classic;
  StartCoreGame();
}

void GameModeController::StartCoreGame() {
  // Any value other than Quest, even a toggle index outside the enum, starts the classic scene.
  if (_lastSelectedGameMode == TGameMode::Quest)
    LoadSceneGame(std::string(NameOf(GameConstants::QuestMode::currentWorld)));
  else
    LoadSceneGame(kClassicScene);
}

void GameModeController::LockPlayButton() {
  Button* play = _playButton.Get();
  if (!play) return;
  play->interactable = false;
  // The delayed call holds a handle and is linked to the button, so it does not touch a button
  // destroyed within the lock time.
  Handle<Button> button(play);
  Tweens::DelayedCall(kButtonLockSeconds, [button] {
    if (button) button->interactable = true;
  }).SetLink(*play);
}

void GameModeController::LoadSceneGame(const std::string& sceneName) {
  if (startPending_) {
    Log::Info("GameModeController: a start is already pending; " + sceneName + " ignored");
    return;
  }
  startPending_ = true;
  LockPlayButton();
  Run(Hooks::stopHomeMusic, _homePage);
  // The load can finish after this panel is gone, so the callback holds handles and checks self
  // before clearing the flag; the hook runs either way.
  Handle<GameModeController> self(this);
  const bool loading = LoadThroughServiceRoot(
      sceneName,
      [self, page = _homePage] {
        Run(Hooks::enterGameScene, page);
        if (self) self->startPending_ = false;
      },
      kCaller);
  // A start whose load will never call back must not leave the play button dead.
  if (!loading) startPending_ = false;
}

void GameModeController::BackToMainMenu() {
  LoadThroughServiceRoot(kHomeScene, [] { Run(Hooks::backToMainMenu); }, kCaller);
}

void GameModeController::GodMode(bool isGod) {
  Log::Info(isGod ? "True" : "False");
  PlayerPrefs::SetInt(kGodModeKey, isGod ? 1 : 0);
}

}  // namespace tuvari
