#include "gameplay/game_controller.h"

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "gameplay/round_hand_off.h"
#include "gameplay/round_hooks.h"
#include "player/app.h"
#include "player/game_constants.h"

namespace tuvari {

Handle<GameController> GameController::inst;

void GameController::ClearEvents() {
  OnPlay.Clear();
  OnStop.Clear();
  OnRestart.Clear();
  OnDeath.Clear();
}

void GameController::ResetStatics() {
  inst = nullptr;
  ClearEvents();
}

void GameController::Awake() {
  inst = this;
  ClearEvents();  // handlers of an earlier scene's controller are dropped
  App::SetScreenDetails();
}

bool GameController::RoundIsPlaying() {
  GameController* controller = inst.Get();
  return controller && controller->IsGamePlaying();
}

void GameController::DoPlay() {
  isGamePlaying_ = true;
  if (GameObject* player = _Player.Get()) player->SetActive(true);
  // Raised after the activation, so the bird's own Play is among the handlers.
  OnPlay.Raise();
}

void GameController::StopGamePlaying() {
  isGamePlaying_ = false;
  OnStop.Raise();
}

void GameController::GameOver(Enums::DeathType deathType, float delay) {
  Death(delay);
  OnDeath.Raise(deathType);
}

void GameController::Death(float delay) {
  if (!isGamePlaying_) return;
  isGamePlaying_ = false;
  // Linked: a scene left before the delay ends takes the branch with it.
  Tweens::DelayedCall(delay, [this] { PostDeath(); }).SetLink(*this);
}

void GameController::Restart() {
  SceneManager& scenes = GetEngine().Scenes();
  scenes.LoadScene(scenes.GetActiveScene().GetBuildIndex());
}

void GameController::PostDeath() {
  using Classic = GameConstants::ClassicMode;
  if (IsRace()) {
    RoundHandOff::ReturnFromRace();  // nothing of a race counts toward the quest
  } else if (IsClassic()) {
    ++Classic::deathCount;
    Classic::tierJumped = RoundHooks::PromoteToNextRank();
    if (Classic::rankJumped) {
      Classic::tierJumped = false;
      Classic::rankJumped = false;
      RoundHooks::ShowRankUpScreen();
    } else {
      RoundHooks::ShowRewardWindow(false);
    }
  } else {
    ++GameConstants::QuestMode::deathCount;
    RoundHooks::ShowRewardWindow(false);
  }
  CountDeathForAdverts();
}

void GameController::CountDeathForAdverts() {
  ++GameConstants::adsDeathCounter;
  if (GameConstants::adsDeathCounter < 7) return;
  GameConstants::adsDeathCounter = 0;
  RoundHooks::ShowAd();
}

}  // namespace tuvari
