/*
 * Runs one showing of the egg reward window, from the delayed appearance of the eggs to the final
 * total. Initialize resets the shared state; a tap then goes through TryOpenEgg, which opens a
 * free egg directly or sends it through PayForEgg, and both ways end in OpenEgg. _isLocked turns
 * taps away while an animation, payment or wheel is running, whereas closed_ does so for the rest
 * of the showing. The total leaves by one of two exits: AddReward credits it, or the wheel hands
 * back its result and OnSpinWheelHandler hides without crediting.
 */
#include "meta/egg_reward_window.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_burst.h"
#include "foundation/collection_extensions.h"
#include "foundation/extension_methods.h"
#include "foundation/service_root.h"
#include "gameplay/score_controller.h"
#include "meta/configurable_root.h"
#include "meta/egg_reward_controller.h"
#include "meta/egg_reward_view.h"
#include "meta/feather_payout.h"
#include "meta/panel.h"
#include "meta/spin_wheel_window.h"
#include "meta/ui_controller.h"
#include "player/app.h"
#include "player/player_profile.h"

namespace tuvari {
namespace {

SpinWheelWindow* Wheel() {
  UIController* ui = UIController::inst.Get();
  return ui && ui->_wheelWindow ? ui->_wheelWindow->GetComponent<SpinWheelWindow>() : nullptr;
}

}  // namespace

EggRewardWindow::EggRewardWindow() { OnHideAction.Add([] {}); }

void EggRewardWindow::Start() {
  if (Button* button = _button.Get()) button->onClick.AddListener(this, &EggRewardWindow::OnContinueButtonClickHandler);
  for (const Handle<EggRewardView>& view : eggs)
    if (EggRewardView* egg = view.Get()) egg->OnEggButtonClick.Add(this, &EggRewardWindow::TryOpenEgg);
  Controller();
}

EggRewardController* EggRewardWindow::Controller() {
  if (!_controller)
    if (Context* context = Context::Instance.Get()) _controller = context->GetEggRewardController();
  return _controller.Get();
}

void EggRewardWindow::Initialize(int rewardsCount, bool isWin) {
  const EggRewardsConfig& config = ConfigurableRoot::CurrentEggRewardsConfig();
  // The flag vector takes this clamped size and so doubles as the number of eggs in play: 9
  // rewards with 6 views give 6 flags, while a negative count gives none and hides the views.
  const int count = std::clamp(rewardsCount, 0, static_cast<int>(eggs.size()));
  _totalFeathersCollected = ScoreController::CurrentScore();
  _freeEggsCount = config.FreeRewardsCount();
  _unusedEggViewFlags.assign(static_cast<size_t>(count), 0);
  _isLocked = false;
  closed_ = false;
  for (int i = 0; i < static_cast<int>(eggs.size()); ++i) {
    EggRewardView* view = eggs[static_cast<size_t>(i)].Get();
    if (!view) continue;
    view->GetGameObject().SetActive(i < count);
    if (i < count) view->Initialize(isWin ? config.GetGoldEggSprite() : config.GetRandomEggSprite(), i);
  }
  if (Image* picture = header.Get())
    if (SpriteRef sprite = CollectionExtensions::GetRandom(headerSprites)) picture->SetSprite(std::move(sprite));
  UpdateButtonView();
  OnWindowShowed();
}

// Continue works only once the free eggs are used up; until then the label asks for a tap on an
// egg.
void EggRewardWindow::UpdateButtonView() {
  const bool noneFree = _freeEggsCount <= 0;
  if (Button* button = _button.Get()) button->interactable = noneFree;
  if (Text* label = _buttonText.Get()) label->SetText(noneFree ? CONTINUE_TEXT : DEFAULT_TEXT);
  if (Text* hint = _helpText.Get()) hint->GetGameObject().SetActive(noneFree);
  if (Text* total = _currentScoreText.Get())
    total->SetText(ExtensionMethods::FormatScore(_totalFeathersCollected) + " <sprite=0>");
}

void EggRewardWindow::OnWindowShowed() {
  Tweens::DelayedCall(kShowEggsDelay, [this] { ShowAllEggs(); }).SetLink(*this);
}

// The delay grows with the index, so the fourth egg (index 3) is told to wait 0.3 s longer than
// the first.
void EggRewardWindow::ShowAllEggs() {
  for (size_t i = 0; i < eggs.size(); ++i)
    if (EggRewardView* view = eggs[i].Get()) view->Show(static_cast<float>(i) * kEggShowStagger);
}

bool EggRewardWindow::RewardWaits() {
  EggRewardController* controller = Controller();
  if (controller && controller->RewardsLeft() > 0) return true;
  Log::Warning("EggRewardWindow: no egg reward is waiting; the egg stays closed");
  return false;
}

// RewardWaits comes first because a true result means the controller is there for the call after
// it.
bool EggRewardWindow::TakeReward(RewardGenerator::EggReward& reward) {
  return RewardWaits() && Controller()->TryGiveReward(reward);
}

// An egg opens once: a tap on an opened egg, or on one past this showing's
// eggs, takes no reward.
void EggRewardWindow::TryOpenEgg(int index) {
  if (_isLocked || closed_) return;
  if (index < 0 || index >= static_cast<int>(_unusedEggViewFlags.size())) return;
  if (_unusedEggViewFlags[static_cast<size_t>(index)] == 1) return;
  // With one free egg, the first tap opens it directly and drops the count to 0; the second tap
  // lands here.
  if (_freeEggsCount <= 0) {
    PayForEgg(index);
    return;
  }
  RewardGenerator::EggReward reward(0, false);
  if (!TakeReward(reward)) return;
  OpenEgg(index, reward);
  // Reached only after a reward was taken, so a tap that finds the queue empty leaves the free egg
  // unspent.
  _freeEggsCount -= 1;
}

// Gems are spent only for an egg with a reward waiting for it. The window
// stays locked while the payment is open: a second payment for the same egg,
// or continue meanwhile, would pay for an egg twice or for nothing.
void EggRewardWindow::PayForEgg(int index) {
  if (!RewardWaits()) return;
  _isLocked = true;
  SpendGemsThen(kOpenEggItem, *this, [this, index](bool spent) {
    // Unlocked on both outcomes, so a refused payment leaves the egg tappable; OpenEgg locks again
    // for the animation.
    _isLocked = false;
    if (!spent) {
      Log::Info("OPEN SHOP");
      return;
    }
    RewardGenerator::EggReward reward(0, false);
    if (TakeReward(reward)) OpenEgg(index, reward);
  });
}

void EggRewardWindow::OpenEgg(int index, const RewardGenerator::EggReward& reward) {
  EggRewardView* view = index >= 0 && static_cast<size_t>(index) < eggs.size() ? eggs[static_cast<size_t>(index)].Get()
                                                                               : nullptr;
  if (!view || static_cast<size_t>(index) >= _unusedEggViewFlags.size()) return;
  _isLocked = true;
  _totalFeathersCollected += reward.Feathers;
  _unusedEggViewFlags[static_cast<size_t>(index)] = 1;
  view->SetReward(reward);
  // Copied out because `reward` refers to the caller's local, which is gone by the time the
  // animation ends.
  const bool wheel = reward.HaveWheelSpin;
  view->CrackAnimation([this, wheel] {
    // Order matters: this call unlocks the window and the wheel locks it again; swapped, the
    // window would take taps under the wheel.
    OnEggAnimationComplete();
    if (wheel) ShowSpinWheelWindow();
  });
}

void EggRewardWindow::OnEggAnimationComplete() {
  _isLocked = false;
  UpdateButtonView();
}

void EggRewardWindow::OnContinueButtonClickHandler() {
  if (_isLocked || closed_) return;
  _isLocked = true;
  EggRewardController* controller = Controller();
  if (!controller || controller->RewardsLeft() <= 0) {
    AddReward();
    return;
  }
  ShowEggsRewards();
  // The lock taken above holds through this wait, so a second press can't pay the total again.
  Tweens::DelayedCall(kPayAfterReveal, [this] { AddReward(); }, false).SetLink(*this);
}

void EggRewardWindow::ShowEggsRewards() {
  for (size_t i = 0; i < _unusedEggViewFlags.size() && i < eggs.size(); ++i) {
    if (_unusedEggViewFlags[i] == 1) continue;
    EggRewardView* view = eggs[i].Get();
    RewardGenerator::EggReward reward(0, false);
    // The view is tested first, so a missing one takes no reward from the queue.
    if (!view || !TakeReward(reward)) continue;
    view->SetReward(reward);
    view->OpenEgg();
  }
}

void EggRewardWindow::AddReward() {
  const float before = FeatherPayout::Credit(_totalFeathersCollected);
  if (UiParticleBurst* burst = _feathersParticles.Get()) burst->Play();
  const PlayerProfile* profile = App::m_PlayerProfile.get();
  // Example: 1500 collected on a balance of 5000 makes `before` 5000 and lets the bar count up to
  // 6500. Completion of the count is what hides the window, also without a profile, where both
  // ends are 0.
  FeatherPayout::CountBalance(before, profile ? profile->_Feathers : before, *this, [this] { Hide(); });
  closed_ = true;
  App::SaveAllData();
  MetaServices::SendMetadata();
}

// The wheel is modal: the window takes no taps until the wheel has closed.
void EggRewardWindow::ShowSpinWheelWindow() {
  SpinWheelWindow* wheel = Wheel();
  if (!wheel) {
    Log::Warning("EggRewardWindow: no spin wheel to offer");
    return;
  }
  _isLocked = true;
  wheel->_currentScore = _totalFeathersCollected;
  wheel->_numberOfActions = 1;
  wheel->UpdateView();
  wheel->GetGameObject().SetActive(true);
  // Paired with the Remove in OnSpinWheelHandler; left subscribed, the handler would run twice
  // after the next wheel.
  wheel->OnHiddenAction.Add(this, &EggRewardWindow::OnSpinWheelHandler);
}

// The wheel has paid the amount itself; the window only hides.
void EggRewardWindow::OnSpinWheelHandler(int result) {
  if (SpinWheelWindow* wheel = Wheel()) wheel->OnHiddenAction.Remove(this, &EggRewardWindow::OnSpinWheelHandler);
  _totalFeathersCollected = result;
  closed_ = true;
  UpdateButtonView();
  Hide();
}

// Clearing the lock does not make the window tappable again: both callers leave closed_ set, and
// it stays so until the next Initialize.
void EggRewardWindow::Hide() {
  _isLocked = false;
  OnHideAction.Raise();
  if (UiParticleBurst* attractor = _Attractor.Get()) attractor->GetGameObject().SetActive(false);
}

}  // namespace tuvari
