#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "meta/meta_services.h"
#include "meta/reward_generator.h"

namespace tuvari {

class Button;
class EggRewardController;
class EggRewardView;
class Image;
class Text;
class UiParticleBurst;

// The egg reward window: the run's score is the starting total; free eggs,
// then eggs paid with gems, each crack open on a reward taken from the
// after-run controller's queue and may offer the spin wheel for the whole
// total. Continue reveals the eggs left closed (not added), pays the total and
// hides. Nothing opens the window on this build; Initialize starts a showing.
class EggRewardWindow : public Component {
 public:
  static constexpr const char* CONTINUE_TEXT = "TAP TO CONTINUE";
  static constexpr const char* DEFAULT_TEXT = "TAP ON EGG TO OPEN";
  static constexpr const char* kOpenEggItem = "economy_item.open_egg";
  static constexpr float kShowEggsDelay = 0.5f;     // seconds (real time)
  static constexpr float kEggShowStagger = 0.1f;    // seconds per egg
  static constexpr float kPayAfterReveal = 1;       // game seconds

  Event<> OnHideAction;
  std::vector<Handle<EggRewardView>> eggs;
  Handle<Text> _buttonText;
  Handle<Button> _button;
  int explodeCount = 90;
  Handle<UiParticleBurst> _CoinExplode;
  Handle<UiParticleBurst> _FeatherExplode;
  Handle<UiParticleBurst> _Attractor;
  Handle<UiParticleBurst> _feathersParticles;
  std::vector<SpriteRef> headerSprites;
  Handle<Image> header;
  Handle<Text> _currentScoreText;
  Handle<Text> _helpText;
  Handle<EggRewardController> _controller;
  std::vector<int> _unusedEggViewFlags = std::vector<int>(6, 0);
  int _freeEggsCount = 0;
  int _totalFeathersCollected = 0;
  bool _isLocked = false;

  EggRewardWindow();

  // A new showing of `rewardsCount` eggs (at most one per view); gold eggs for a won run.
  void Initialize(int rewardsCount, bool isWin);
  void UpdateButtonView();
  void OnWindowShowed();
  void ShowAllEggs();
  void TryOpenEgg(int index);
  void OpenEgg(int index, const RewardGenerator::EggReward& reward);
  void OnEggAnimationComplete();
  void OnContinueButtonClickHandler();
  void AddReward();
  void ShowSpinWheelWindow();
  void OnSpinWheelHandler(int result);
  void Hide();
  void ShowEggsRewards();

  // The showing has paid (continue or the wheel); it takes no more taps.
  bool IsClosed() const { return closed_; }

 protected:
  void Start() override;

 private:
  EggRewardController* Controller();
  // Whether the controller holds a reward for the next egg; a warning when not.
  bool RewardWaits();
  // The next queued reward; false, with the warning, when the queue is empty.
  bool TakeReward(RewardGenerator::EggReward& reward);
  void PayForEgg(int index);

  bool closed_ = false;
};

}  // namespace tuvari
