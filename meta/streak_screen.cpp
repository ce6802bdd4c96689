/*
 * Takes an egg from closed to paid out. Enabling the screen resets its views; the first Open press
 * cracks the egg and the second opens it, which counts the tasks, credits the feathers and starts
 * the counter. CollectPoints then closes the screen, and after a trophy egg leads on to the
 * rank-up screen or a new round. `crackIndex` and `collectPoints` shut out repeated presses, and
 * ResetViews clears both for the next showing.
 */
#include "meta/streak_screen.h"

#include "engine/audio/audio_source.h"
#include "engine/platform/log.h"
#include "engine/platform/number_text.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_burst.h"
#include "foundation/engine_extension_methods.h"
#include "foundation/service_root.h"
#include "gameplay/game_mode_controller.h"
#include "meta/configurable_root.h"
#include "meta/feather_payout.h"
#include "meta/home_page.h"
#include "meta/login_streak.h"
#include "meta/meta_services.h"
#include "meta/panel.h"
#include "meta/scene_changes.h"
#include "meta/ui_controller.h"
#include "player/app.h"
#include "player/counters.h"
#include "player/game_constants.h"
#include "player/game_tasks.h"
#include "player/game_tracker.h"
#include "player/player_profile.h"

namespace tuvari {
namespace {

// Must look the same as FeathersCounterText(0), or the text would jump when the count starts.
constexpr const char* kFeathersTextStart = "<size=125%><sprite=0></size> 0";
constexpr const char* kPointsTextStart = "<sprite=4> 0";

// The upgrade tasks an opened egg counts, by the idle upgrade's level and position.
struct EggUpgradeTask {
  int level, position;
  StatType task;
};
// Level and position must both match. The pairs are all different, so an egg counts for at most
// one row, on top of the total.
constexpr EggUpgradeTask kEggUpgradeTasks[] = {
    {1, 0, StatType::EggsUpgradeTask},
    {3, 2, StatType::Open7EggsCoins},
    {4, 1, StatType::Open10EggsFeathers},
    {6, 0, StatType::Open10EggsGuitar},
};

void ScaleTo1(const Handle<GameObject>& object) {
  if (GameObject* o = object.Get()) EngineExtensionMethods::SetLocalScale1(o->GetTransform());
}

}  // namespace

// Each limit belongs to the higher step: 6 days give 2, 7 give 5, 14 give 10 and 30 give 20. Zero
// days also give 2.
int StreakScreen::StreakMultiplier(int days) {
  if (days < 7) return 2;
  if (days < 14) return 5;
  if (days < 30) return 10;
  return 20;
}

// A trophy egg goes by rank alone and ignores the streak multiplier; at rank index 0 it gives just
// the base amount. Other eggs ignore the rank.
int StreakScreen::BaseFeathers(EggRewardType type, int streakMultiplier, int rankIndex) {
  if (type == EggRewardType::Trophy) return rankIndex * kTrophyFeathersPerRank + kTrophyBaseFeathers;
  return streakMultiplier * kStreakFeathersPerStep;
}

int StreakScreen::WithBonus(int base, float bonusPercent) { return Counters::AddPercent(base, bonusPercent); }

std::string StreakScreen::FeathersCounterText(float value) {
  return "<size=125%><sprite=0></size> " + NumberText::Format(value, "N0");
}

void StreakScreen::OnEnable() { SetUp(); }

void StreakScreen::SetUp() {
  if (HomePage* home = HomePage::Instance()) home->DestroyIdle();
  // Other egg types leave `streak` at its earlier value, which BaseFeathers does not read for a
  // trophy.
  if (rewardType == EggRewardType::Streak) streak = StreakMultiplier(LoginStreak::Days());
  if (UIController* ui = UIController::inst.Get()) {
    // Read before the panels are hidden: Close puts these states back, so a panel that was already
    // hidden stays hidden.
    navigationWasShown_ = IsPanelShown(ui->_Navigation);
    currenciesWereShown_ = IsPanelShown(ui->_Currencies);
    SetPanel(ui->_Navigation, false);
    SetPanel(ui->_Currencies, false);
  }
  // Each image draws its own random sprite, and keeps the one it has when the draw gives none.
  for (const Handle<Image>& egg : _EggImage)
    if (Image* image = egg.Get())
      if (SpriteRef sprite = ConfigurableRoot::CurrentEggRewardsConfig().GetRandomEggSprite()) image->SetSprite(std::move(sprite));
  if (Text* text = _FeathersText.Get()) text->SetText(kFeathersTextStart);
  if (Text* text = _PointsText.Get()) text->SetText(kPointsTextStart);
  // Has to come before the three panels below are shown, because it switches those same panels
  // off.
  ResetViews();
  SetPanel(_Glow, true);
  SetPanel(_Open, true);
  SetPanel(_OpenBtn, true);
}

void StreakScreen::ResetViews() {
  collectPoints = false;
  SetPanel(_Smoke, false);
  // A count left from an earlier showing would otherwise finish later and bring up the continue
  // controls hidden below.
  continueTween.Kill();
  SetPanel(_PointsOpenBtn, false);
  SetPanel(_PointsContinue, false);
  ScaleTo1(_PointsContinue);
  ScaleTo1(_Continue);
  ScaleTo1(_Open);
  for (const Handle<GameObject>* off : {&_Open, &_OpenBtn, &_Awesome, &_Continue, &_Glow, &_Glow2, &_Flash})
    SetPanel(*off, false);
  SetPanel(_Filling, true);
  SetPanel(_PointScreen, false);
  if (!_EggImage.empty())
    if (Image* egg = _EggImage.front().Get()) egg->GetGameObject().SetActive(true);
  SetPanel(_EggShadow, true);
  crackIndex = 0;
  for (const Handle<GameObject>& crack : _Cracks) SetPanel(crack, false);
}

// A missing audio source or an index past the clip list just plays nothing.
void StreakScreen::PlayClip(size_t index) {
  auto* source = GetGameObject().GetComponent<AudioSource>();
  if (source && index < _Clips.size()) source->PlayOneShot(_Clips[index]);
}

void StreakScreen::SetBurstCounts(int coins, int stars, int feathers) {
  if (UiParticleBurst* burst = _CoinExplode.Get()) burst->count = coins;
  if (UiParticleBurst* burst = _StarExplode.Get()) burst->count = stars;
  if (UiParticleBurst* burst = _FeatherExplode.Get()) burst->count = feathers;
}

// First press: the first two cracks and clip 0, bursts of 10, 20 and 10, `crackIndex` becomes 1.
// Second press: no new crack, bursts of 30, 60 and 30, `crackIndex` becomes 2 and the egg opens.
// Later presses return at once.
void StreakScreen::Open() {
  if (crackIndex >= 2) return;
  if (crackIndex == 0) {
    for (size_t i = 0; i < 2 && i < _Cracks.size(); ++i) SetPanel(_Cracks[i], true);
    PlayClip(0);
  }
  if (!_EggImage.empty())
    if (Image* egg = _EggImage.front().Get())
      Tweens::ShakeRotation(egg->GetTransform(), kShakeSeconds, {0, 0, 8}, 10, 90, true);
  if (crackIndex == 0)
    SetBurstCounts(10, 20, 10);
  else
    SetBurstCounts(30, 60, 30);
  if (UiParticleBurst* burst = _CoinExplode.Get()) burst->Play();
  crackIndex += 1;
  if (crackIndex == 2) OpenEgg();
}

// Without a profile or its tracker nothing is counted, but the egg still opens.
void StreakScreen::CountTasks() {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  GameTracker* tracker = profile ? profile->_GameTracker.get() : nullptr;
  if (!tracker) return;
  tracker->IncrementStat(StatType::TotalEggs);
  for (const EggUpgradeTask& task : kEggUpgradeTasks)
    if (profile->_IdleUpgradeLevel == task.level && profile->_IdleUpgradePos == task.position)
      tracker->IncrementStat(task.task);
}

void StreakScreen::OpenEgg() {
  CountTasks();
  MetaServices::SendNotCoinEvent(Enums::GameTaskType::OpenAnEgg, GameTasks::OpenAnEgg);
  PlayClip(1);
  for (const Handle<GameObject>* on : {&_Glow2, &_Smoke, &_Flash}) SetPanel(*on, true);
  for (const Handle<GameObject>* off : {&_Glow, &_OpenBtn, &_EggShadow, &_Filling}) SetPanel(*off, false);
  if (!_EggImage.empty())
    if (Image* egg = _EggImage.front().Get()) egg->GetGameObject().SetActive(false);
  // The feathers are credited when the egg opens, not when the player collects; CollectPoints only
  // leaves the screen.
  Pay();
  SetPanel(_PointScreen, true);
}

void StreakScreen::Pay() {
  const PlayerProfile* profile = App::m_PlayerProfile.get();
  // Without a profile, rank and bonus count as 0.
  const int rank = profile ? static_cast<int>(profile->_CurrentRank) : 0;
  const float bonus = profile ? profile->_CurrentFeathersBonus : 0;
  totalFeathers = WithBonus(BaseFeathers(rewardType, streak, rank), bonus);
  // The balance count runs from the value returned here to `_Feathers`, which must therefore be
  // read after the credit.
  const float before = FeatherPayout::Credit(totalFeathers);
  if (profile) FeatherPayout::CountBalance(before, profile->_Feathers, *this);

  // Kept in a member so that ResetViews can stop it.
  continueTween = Tweens::Float(0, static_cast<float>(totalFeathers), kCountSeconds, [this](float value) {
    if (Text* text = _FeathersText.Get()) text->SetText(FeathersCounterText(value));
  });
  continueTween.SetLink(*this).OnComplete([this] {
    for (const Handle<GameObject>* on : {&_PointsContinue, &_PointsOpenBtn, &_PointTitle}) SetPanel(*on, true);
  });
}

void StreakScreen::CollectPoints() {
  if (collectPoints) return;
  // Set before anything else, so a second press cannot restart the round or send the metadata
  // twice.
  collectPoints = true;
  SetPanel(_PointScreen, false);
  if (rewardType == EggRewardType::Streak) {
    Close();
    return;
  }
  ContinueTrophy();
  MetaServices::SendMetadata();
}

// In the Home scene there is no round to restart: the screen just closes.
void StreakScreen::ContinueTrophy() {
  using Classic = GameConstants::ClassicMode;
  // Both flags are cleared before the rank-up screen opens, so one promotion shows it once. The
  // round is not restarted on this path.
  if (Classic::rankJumped) {
    Classic::tierJumped = false;
    Classic::rankJumped = false;
    if (UIController* ui = UIController::inst.Get()) SetPanel(ui->_RankUpScreen, true);
    Close();
    return;
  }
  // Puts the navigation and currency panels back before the round restarts.
  Close();
  if (SceneChanges::ActiveBuildIndex() == SceneChanges::kHomeBuildIndex) return;
  Context* context = Context::Instance.Get();
  if (GameModeController* modes = context ? context->GetGameModeController() : nullptr)
    modes->RestartGame();
  else
    Log::Error("StreakScreen: no game-mode launcher to restart the round with");
}

void StreakScreen::Close() {
  if (UIController* ui = UIController::inst.Get()) {
    SetPanel(ui->_Navigation, navigationWasShown_);
    SetPanel(ui->_Currencies, currenciesWereShown_);
  }
  GetGameObject().SetActive(false);
}

}  // namespace tuvari
