/*
 * Keeps the run's score and rebuilds its digit objects after every change. A scored pipe comes in
 * through UpdateScore, which also feeds the profile's task and total statistics; setting or
 * resetting the score leaves those alone. Other layers read the score through a hook installed in
 * Awake.
 */
#include "gameplay/score_controller.h"

#include "gameplay/digit_row.h"
#include "gameplay/game_controller.h"
#include "gameplay/player_parent.h"
#include "player/app.h"
#include "player/counters.h"
#include "player/game_constants.h"
#include "player/player_hooks.h"
#include "player/player_profile.h"

namespace tuvari {

// An empty slot also gives null, so the caller can fall back to the default digit.
const SpriteRef* ScoreController::GameTypeSprite::GetSprite(int digit) const {
  if (digit < 0 || static_cast<size_t>(digit) >= sprites.size() || !sprites[static_cast<size_t>(digit)]) return nullptr;
  return &sprites[static_cast<size_t>(digit)];
}

int ScoreController::CurrentScore() {
  ScoreController* controller = Instance();
  return controller ? controller->score : 0;
}

void ScoreController::Awake() {
  SingletonComponent::Awake();
  // The hook is a static function that looks the controller up on each call, so it holds no
  // pointer to this object.
  PlayerHooks::runScore = &ScoreController::CurrentScore;
}

void ScoreController::OnEnable() { _PlayerParent = GetEngine().FindObjectOfType<PlayerParent>(true); }

// newScore is an amount to add, not a total, and each call counts one pipe whatever the amount: at
// score 4, passing 3 gives 7 but one more pipe.
void ScoreController::UpdateScore(int newScore) {
  score += newScore;
  CountPassedPipe();
  Redraw();
}

void ScoreController::CountPassedPipe() {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile) return;
  GameTracker& tracker = *profile->_GameTracker;
  const int level = profile->_IdleUpgradeLevel;
  // Level and step are copied before any increment, so all rows below test the same position.
  const int step = profile->_IdleUpgradePos;
  // Each row applies on its own, in this order.
  if (level == 1 && step == 3) tracker.IncrementStat(StatType::PipesUpgradeTask);
  if (level == 3 && step == 0) tracker.IncrementStat(StatType::Pipes500Coins);
  if (level == 4 && step == 2) tracker.IncrementStat(StatType::Pipes1000Feathers);
  if (level == 6 && step == 1) tracker.IncrementStat(StatType::Pipes2000Guitar);
  GameController* controller = GameController::inst.Get();
  if (!controller) return;
  if (controller->IsClassic()) {
    tracker.IncrementStat(StatType::TotalPipesPassedOG);
    Counters::Increment(GameConstants::ClassicMode::totalPipesPassedOG);
  }
  tracker.IncrementStat(StatType::TotalPipesPassed);
  Counters::Increment(GameConstants::totalPipesPassed);
}

// Unlike SetScore(0), this also forgets the run's feather.
void ScoreController::ResetScoreToZero() {
  gotFeather = false;
  score = 0;
  Redraw();
}

void ScoreController::SetScore(int value) {
  score = value;
  Redraw();
}

void ScoreController::UpdateFeather() {
  if (PlayerParent* bird = _PlayerParent.Get()) bird->PlayGotFeather();
  if (PlayerProfile* profile = App::m_PlayerProfile.get()) Counters::Increment(profile->_CollectedFeathers);
  gotFeather = true;
}

const SpriteRef* ScoreController::GetDigitSprite(int digit) const {
  if (digit < 0 || digit > 9) return nullptr;
  const GameController* controller = GameController::inst.Get();
  const auto type = controller ? controller->_GameType : Enums::GameTypes::Original;
  for (const GameTypeSprite& set : gameTypeSprites) {
    if (set.gameType != type) continue;
    if (const SpriteRef* own = set.GetSprite(digit)) return own;
    // The first set of the scene's type decides: if it lacks the digit, the default is used and
    // later sets are not searched.
    break;
  }
  return &defaultSprs[static_cast<size_t>(digit)];
}

void ScoreController::Redraw() {
  // Both rows' digits sit in digitObjects, so one clear covers them. It comes before the checks,
  // so a missing container leaves no old digits tracked.
  DigitRow::Clear(digitObjects);
  GameObject* container = _ScoreContainer.Get();
  GameObject* leaderboard = _ScoreContainerLeaderboard.Get();
  if (!container || !digitPrefab) return;
  for (int digit : DigitRow::DigitsOf(score)) {
    GameObject& shown = DigitRow::Add(digitPrefab, *container, GetDigitSprite(digit));
    digitObjects.emplace_back(&shown);
    shown.SetActive(true);
    // The leaderboard copy gets no digit sprite.
    if (leaderboard) digitObjects.emplace_back(&DigitRow::Add(digitPrefab, *leaderboard, nullptr));
  }
}

}  // namespace tuvari
