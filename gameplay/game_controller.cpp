#include "gameplay/game_controller.h"

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "gameplay/round_hand_off.h"
#include "gameplay/round_hooks.h"
#include "gameplay/score_controller.h"
#include "gameplay/service_root_scenes.h"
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
  // Not linked to this controller: leaving the scene within the delay must not take the branch along.
  const DeathRecord death{Handle<GameController>(this), _GameType, ScoreController::CurrentScore()};
  Tweens::DelayedCall(delay, [death] { PostDeath(death); });
}

void GameController::Restart() {
  SceneManager& scenes = GetEngine().Scenes();
  scenes.LoadScene(scenes.GetActiveScene().GetBuildIndex());
}

// The counts, the promotion and the advert counter run wherever the player
// is. A player who left keeps where they went: no next round, no race return;
// a rank rise still shows its screen (over home), which pays the promotion.
void GameController::PostDeath(const DeathRecord& death) {
  using Classic = GameConstants::ClassicMode;
  const bool left = RoundWasLeft(death);
  if (death.gameType == Enums::GameTypes::Rivals) {
    if (!left) RoundHandOff::ReturnFromRace();  // nothing of a race counts toward the quest
  } else if (death.gameType == Enums::GameTypes::RealOG) {
    ++Classic::deathCount;
    Classic::tierJumped = RoundHooks::PromoteToNextRank(death.score);
    if (Classic::rankJumped) {
      Classic::tierJumped = false;
      Classic::rankJumped = false;
      // Without a screen its stand-in is the hand-off, which belongs to the round only.
      if (!left || RoundHooks::showRankUpScreen) RoundHooks::ShowRankUpScreen();
    } else if (!left) {
      RoundHooks::ShowRewardWindow(false);
    }
  } else {
    ++GameConstants::QuestMode::deathCount;
    if (!left) RoundHooks::ShowRewardWindow(false);
  }
  CountDeathForAdverts();
}

// A live controller with no change under way is the scene on screen (scenes
// load in single mode). A change under way while it lives is the player
// leaving: the round's own next scene is asked for by this branch only.
bool GameController::RoundWasLeft(const DeathRecord& death) { return !death.round || SceneChangeUnderWay(); }

void GameController::CountDeathForAdverts() {
  ++GameConstants::adsDeathCounter;
  if (GameConstants::adsDeathCounter < 7) return;
  GameConstants::adsDeathCounter = 0;
  RoundHooks::ShowAd();
}

}  // namespace tuvari
