/*
 * Flies the bird in quest and classic rounds and turns trigger tags into a pipe hit, a point or
 * the finish. Crossing the finish sets finished, which blocks taps, and then ends the two modes
 * differently: classic waits before it stops the round, quest shows the reward at once.
 */
#include "gameplay/original_player.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/tween/tweens.h"
#include "gameplay/game_controller.h"
#include "gameplay/pipe_pair.h"
#include "gameplay/round_hooks.h"
#include "gameplay/score_controller.h"
#include "gameplay/tags.h"
#include "player/config.h"
#include "player/game_constants.h"

namespace tuvari::Original {
namespace {

// The base speed ramps: at these scores, from..to over 7.25 s of game time.
void RampSpeedAt(int score) {
  // Exact matches start each ramp as its score is reached; the second begins at 8.35, where the
  // first ended.
  if (score == 3)
    Tweens::Float(7.95f, 8.35f, 7.25f, [](float v) { Config::_Speed = v; }).SetEase(Ease::Linear);
  else if (score == 45)
    Tweens::Float(8.35f, 8.46f, 7.25f, [](float v) { Config::_Speed = v; }).SetEase(Ease::Linear);
}

}  // namespace

void Player::Update() {
  HideBelowScreen();
  FlyFrame(finished);
}

void Player::ShowFlash() {
  if (GameObject* flash = _Flash.Get()) flash->SetActive(true);
}

void Player::OnTriggerEnter2D(Collider2D& other) {
  PlayerParent::OnTriggerEnter2D(other);
  if (other.CompareTag(Tags::Pipe)) {
    if (!_Dead) HitPipe(other);
  } else if (other.CompareTag(Tags::Score)) {
    PassOpening();
  } else if (other.CompareTag(Tags::Finish)) {
    CrossFinish();
  }
}

void Player::HitPipe(Collider2D& pipe) {
  // Any "Pipe" collider uses up a worn helmet, whatever it belongs to.
  if (GameConstants::helmetOn == 1) {
    // helmetOn stays 1 until the blink ends, so further pipe hits during it also land here and
    // cost nothing.
    ConsumeHelmet();
    return;
  }
  if (!pipe.GetGameObject().GetComponentInParent<PipePair>(true)) return;
  if (GameController* controller = GameController::inst.Get()) controller->GameOver(Enums::DeathType::Fall, 1);
  ShowFlash();
}

void Player::PassOpening() {
  GiveScore();
  // Must follow GiveScore, so that the score read here includes this opening.
  RampSpeedAt(ScoreController::CurrentScore());
}

void Player::CrossFinish() {
  finished = true;
  FlyOnAfterFinish(_Confetti.Get());
  GameController* controller = GameController::inst.Get();
  if (controller && controller->IsClassic()) {
    GameConstants::ClassicMode::SetNewHighScore();
    // Real time, linked to the bird: a scene left before it ends takes it along.
    Tweens::DelayedCall(1.5f, [] {
      if (GameController* running = GameController::inst.Get()) running->StopGamePlaying();
      RoundHooks::ShowRewardWindow(true);
    }).SetLink(*this);
    return;
  }
  // The quest spawner places nothing more while this is set.
  GameConstants::QuestMode::currentLevelCompleted = true;
  RoundHooks::ShowRewardWindow(true);
  // Counts completed quest levels 1, 2, 3; the third shows the ad and starts again from 0.
  if (++GameConstants::adsLevelComplete >= 3) {
    GameConstants::adsLevelComplete = 0;
    RoundHooks::ShowAd();
  }
}

void Player::OnCollisionEnter2D(Collision2D& collision) {
  // A bird already killed by a pipe can still reach the ground, and must not trigger a second
  // GameOver. A helmet is not checked here, so it does not prevent this death.
  const bool wasAlive = !_Dead;
  PlayerParent::OnCollisionEnter2D(collision);
  if (!wasAlive || !collision.CompareTag(Tags::Obstacle)) return;
  if (GameController* controller = GameController::inst.Get()) controller->GameOver(Enums::DeathType::Fall, 1);
  ShowFlash();
}

}  // namespace tuvari::Original
