#include "gameplay/original_player.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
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
#include "player/player_hooks.h"

namespace tuvari::Original {
namespace {

// The base speed ramps: at these scores, from..to over 7.25 s of game time.
void RampSpeedAt(int score) {
  if (score == 3)
    Tweens::Float(7.95f, 8.35f, 7.25f, [](float v) { Config::_Speed = v; }).SetEase(Ease::Linear);
  else if (score == 45)
    Tweens::Float(8.35f, 8.46f, 7.25f, [](float v) { Config::_Speed = v; }).SetEase(Ease::Linear);
}

}  // namespace

Player::Tilt Player::TiltFor(float verticalSpeed) {
  Tilt tilt;
  const float angle = verticalSpeed * 8;
  tilt.target = angle < -90 ? -90 : std::min(angle, 25.0f);
  if (verticalSpeed > 2) {
    tilt.rate = 10;
    tilt.flapping = true;
  }
  if (verticalSpeed < -20) tilt.rate = 5.5f;
  if (verticalSpeed < -32.5f) tilt.rate = 8;
  return tilt;
}

void Player::Update() {
  const float y = GetTransform().GetPosition().y;
  // Below the screen the bird switches itself off; the step still completes.
  if (y < Config::Screen::worldYBottom) GetGameObject().SetActive(false);
  Rigidbody2D* body = _Rigidbody.Get();
  if (!body || body->IsKinematic() || _Dead) return;
  if (_TimeBetweenJumps > 0) _TimeBetweenJumps -= Time::DeltaTime();
  if (Input::GetMouseButtonDown(0) && !finished && y < Config::Player::_PlayerTopBound && _TimeBetweenJumps <= 0.01f)
    Flap();
  ApplyTilt(body->GetVelocity().y);
}

void Player::ApplyTilt(float verticalSpeed) {
  const Tilt tilt = TiltFor(verticalSpeed);
  if (tilt.flapping)
    if (SpriteAnimation* wings = _FlyAnimation.Get()) wings->Play(1);  // no restart while it plays
  if (tilt.rate <= 0) return;
  Transform& transform = GetTransform();
  Vector3 euler = transform.GetEulerAngles();
  euler.z = Mathf::LerpAngle(euler.z, tilt.target, tilt.rate * Time::DeltaTime());
  transform.SetEulerAngles(euler);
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
    ConsumeHelmet();
    return;
  }
  if (!pipe.GetGameObject().GetComponentInParent<PipePair>(true)) return;
  if (GameController* controller = GameController::inst.Get()) controller->GameOver(Enums::DeathType::Fall, 1);
  ShowFlash();
}

void Player::PassOpening() {
  GiveScore();
  RampSpeedAt(ScoreController::CurrentScore());
}

void Player::CrossFinish() {
  PlayClip(FinishClip);
  PlayerHooks::SendPartnerEvent(Enums::GameTaskType::CrossFinishLine, kFinishTaskId);
  finished = true;
  if (Collider2D* own = GetComponent<Collider2D>()) own->SetEnabled(false);
  InvokeRepeating("Flap", 0.15f, 0.45f, [this] { Flap(); });
  if (GameObject* confetti = _Confetti.Get()) confetti->SetActive(true);
  // Both delays run on real time and are linked to the bird: a scene left
  // before they end takes them along instead of reaching a destroyed bird.
  Tweens::DelayedCall(3, [this] {
    CancelInvoke("Flap");
    GetGameObject().SetActive(false);
  }).SetLink(*this);
  GameController* controller = GameController::inst.Get();
  if (controller && controller->IsClassic()) {
    GameConstants::ClassicMode::SetNewHighScore();
    Tweens::DelayedCall(1.5f, [] {
      if (GameController* running = GameController::inst.Get()) running->StopGamePlaying();
      RoundHooks::ShowRewardWindow(true);
    }).SetLink(*this);
    return;
  }
  GameConstants::QuestMode::currentLevelCompleted = true;
  RoundHooks::ShowRewardWindow(true);
  if (++GameConstants::adsLevelComplete >= 3) {
    GameConstants::adsLevelComplete = 0;
    RoundHooks::ShowAd();
  }
}

void Player::OnCollisionEnter2D(Collision2D& collision) {
  const bool wasAlive = !_Dead;
  PlayerParent::OnCollisionEnter2D(collision);
  if (!wasAlive || !collision.CompareTag(Tags::Obstacle)) return;
  if (GameController* controller = GameController::inst.Get()) controller->GameOver(Enums::DeathType::Fall, 1);
  ShowFlash();
  if (Rigidbody2D* body = _Rigidbody.Get()) body->SetBodyType(RigidbodyType2D::Static);
}

}  // namespace tuvari::Original
