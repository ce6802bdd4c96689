/*
 * Holds the flight, scoring, helmet and death bookkeeping that birds share. Play makes the body
 * dynamic and gives the first flap; after that FlyFrame, which the derived class calls each frame,
 * reads taps and tilts the bird until CommonDeath sets _Dead. The helmet state lives in
 * GameConstants::helmetOn and is cleared when the blink ends. A restart leaves the bird inactive
 * and static at its first position, ready for the next Play.
 */
#include "gameplay/player_parent.h"

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/platform/random.h"
#include "engine/tween/sprite_tweens.h"
#include "engine/tween/tweens.h"
#include "gameplay/game_controller.h"
#include "gameplay/round_hooks.h"
#include "gameplay/score_controller.h"
#include "gameplay/tags.h"
#include "player/app.h"
#include "player/config.h"
#include "player/counters.h"
#include "player/game_constants.h"
#include "player/player_hooks.h"
#include "player/player_profile.h"

namespace tuvari {

void PlayerParent::Awake() {
  _Rigidbody = GetComponent<Rigidbody2D>();
  _Sprite = GetComponent<SpriteRenderer>();
  initPos = GetTransform().GetPosition();
}

void PlayerParent::OnEnable() {
  GameSetup();
  GameController::OnPlay.Add(this, &PlayerParent::Play);
}

void PlayerParent::OnDisable() { GameController::OnPlay.Remove(this, &PlayerParent::Play); }

void PlayerParent::Start() {
  TakeControllerSource();
  // OnDisable leaves this subscription in place, unlike the one to OnPlay, so hiding the bird does
  // not end it.
  GameController::OnRestart.Add(this, &PlayerParent::OnRestartRound);
}

// The source sits on the controller's object, so deactivating the bird does not deactivate its
// sound.
AudioSource* PlayerParent::TakeControllerSource() {
  GameController* controller = GameController::inst.Get();
  if (!controller) return nullptr;
  AudioSource* source = controller->GetComponent<AudioSource>();
  if (!source) {
    source = controller->GetGameObject().AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
  }
  _Source = source;
  return source;
}

void PlayerParent::PlayClip(int index) {
  AudioSource* source = _Source.Get();
  // Start may have found no controller, so a clip without a source looks again.
  if (!source) source = TakeControllerSource();
  if (!source || index >= static_cast<int>(_Clips.size()) || !_Clips[static_cast<size_t>(index)]) return;
  source->PlayOneShot(_Clips[static_cast<size_t>(index)]);
}

// A speed of 5 gives 40, capped at 25, with rate 10; a speed of -25 gives -200, held at -90, with
// rate 5.5. Between -20 and 2 the rate keeps its initial value.
PlayerParent::Tilt PlayerParent::TiltFor(float verticalSpeed) {
  Tilt tilt;
  const float angle = verticalSpeed * 8;
  tilt.target = angle < -90 ? -90 : std::min(angle, 25.0f);
  if (verticalSpeed > 2) {
    tilt.rate = 10;
    tilt.flapping = true;
  }
  if (verticalSpeed < -20) tilt.rate = 5.5f;
  // Must come after the -20 test, which also holds here and would replace 8 with 5.5.
  if (verticalSpeed < -32.5f) tilt.rate = 8;
  return tilt;
}

void PlayerParent::HideBelowScreen() {
  if (GetTransform().GetPosition().y < Config::Screen::worldYBottom) GetGameObject().SetActive(false);
}

void PlayerParent::FlyFrame(bool finished) {
  Rigidbody2D* body = _Rigidbody.Get();
  // A dead bird is no longer tilted, which leaves its rotation to the death turn in PlayerDeaths.
  if (!body || body->IsKinematic() || _Dead) return;
  if (_TimeBetweenJumps > 0) _TimeBetweenJumps -= Time::DeltaTime();
  const float y = GetTransform().GetPosition().y;
  // finished blocks taps only; the repeating flaps after the finish call Flap directly. Taps
  // during the cooldown are dropped, not queued.
  if (Input::GetMouseButtonDown(0) && !finished && y < Config::Player::_PlayerTopBound && _TimeBetweenJumps <= 0.01f)
    Flap();
  ApplyTilt(body->GetVelocity().y);
}

void PlayerParent::ApplyTilt(float verticalSpeed) {
  const Tilt tilt = TiltFor(verticalSpeed);
  if (tilt.flapping)
    if (SpriteAnimation* wings = _FlyAnimation.Get()) wings->Play(1);  // no restart while it plays
  if (tilt.rate <= 0) return;
  Transform& transform = GetTransform();
  Vector3 euler = transform.GetEulerAngles();
  // LerpAngle takes the short way round: from 350 to 25 it turns 35 degrees forward, not 325 back.
  euler.z = Mathf::LerpAngle(euler.z, tilt.target, tilt.rate * Time::DeltaTime());
  transform.SetEulerAngles(euler);
}

void PlayerParent::FlyOnAfterFinish(GameObject* confetti) {
  PlayClip(FinishClip);
  PlayerHooks::SendPartnerEvent(Enums::GameTaskType::CrossFinishLine, kFinishTaskId);
  // With this collider off, the bird flies on without hitting pipes or crossing the finish again.
  if (Collider2D* own = GetComponent<Collider2D>()) own->SetEnabled(false);
  InvokeRepeating("Flap", 0.15f, 0.45f, [this] { Flap(); });
  if (confetti) confetti->SetActive(true);
  // Real time, linked to the bird: a scene left before it ends takes it along
  // instead of reaching a destroyed bird.
  Tweens::DelayedCall(3, [this] {
    CancelInvoke("Flap");
    GetGameObject().SetActive(false);
  }).SetLink(*this);
}

void PlayerParent::Play() {
  _Dead = false;
  if (Rigidbody2D* body = _Rigidbody.Get()) {
    // A restart or a ground hit leaves the body static, and a static body would not respond to the
    // flap below.
    body->SetBodyType(RigidbodyType2D::Dynamic);
    // Also undoes the lower gravity that a fall leaves behind.
    body->SetGravityScale(Config::Player::_PlayerGravity);
  }
  Flap();
}

void PlayerParent::Flap() {
  if (_Dead) return;
  PlayClip(FlapClip);
  _TimeBetweenJumps = 0.1f;
  if (Rigidbody2D* body = _Rigidbody.Get()) {
    // The old velocity is dropped so that each flap lifts the same, whether the bird was falling
    // or climbing.
    body->SetVelocity(Vector2::Zero());
    body->AddForce({0, Config::Player::_PlayerForce}, ForceMode2D::Force);
  }
}

void PlayerParent::GiveScore() {
  ScoreController* score = ScoreController::Instance();
  if (score) score->UpdateScore(1);
  // Read after the point is added, so a score of 6 is the first that can go on.
  if (!RoundHooks::rivalsKillAi || !score || score->score <= 5) return;
  const float v = Random::Range(0.0f, 1.0f);
  const float r = Random::Range(0.5f, 1.0f);
  // r averages 0.75, so with uniform draws the hook runs about three times in four.
  if (v < r) RoundHooks::rivalsKillAi();
}

// Each call counts a death, so it must run once per death.
void PlayerParent::CommonDeath() {
  _Dead = true;
  PlayerProfile* profile = App::m_PlayerProfile.get();
  GameTracker* tracker = profile ? profile->_GameTracker.get() : nullptr;
  const GameController* controller = GameController::inst.Get();
  if (controller && controller->IsClassic()) {
    if (tracker) tracker->IncrementStat(StatType::TotalDeathsOG);
    GameConstants::ClassicMode::SetNewHighScore();
    Counters::Increment(GameConstants::ClassicMode::totalDeathsOG);
  }
  // Outside the classic branch: a classic death adds to both its own totals and the overall ones.
  if (tracker) tracker->IncrementStat(StatType::TotalDeaths);
  Counters::Increment(GameConstants::totalDeaths);
  if (profile && tracker) {
    const int level = profile->_IdleUpgradeLevel;
    const int step = profile->_IdleUpgradePos;
    // Each of these stats counts only at its own upgrade step: level 2, step 0 adds to Die20
    // alone.
    if (level == 2 && step == 0)
      tracker->IncrementStat(StatType::Die20);
    else if (level == 2 && step == 3)
      tracker->IncrementStat(StatType::Die100);
    else if (level == 4 && step == 3)
      tracker->IncrementStat(StatType::Die100Feathers);
  }
  const int runScore = ScoreController::CurrentScore();
  if (runScore == 49 && tracker) tracker->IncrementStat(StatType::DiePipe49);
  // Follows the tracker's increments, so that this save can include them.
  App::SaveAllData();
  if (runScore <= 5) RoundHooks::SendMetadata();
  // HelmetLoss plays DeathClip itself; playing it here as well would double the sound.
  if (GameConstants::helmetOn == 1)
    ConsumeHelmet();
  else
    PlayClip(DeathClip);
  if (SpriteAnimation* wings = _FlyAnimation.Get()) wings->SetEnabled(false);
}

void PlayerParent::ConsumeHelmet() { StartCoroutine(HelmetLoss()); }

Routine PlayerParent::HelmetLoss() {
  // Hits keep arriving during the 0.6 s blink; this stops them from starting a second one.
  if (helmetAniminProgress) co_return;
  PlayClip(DeathClip);
  helmetAniminProgress = true;
  GameObject* shown = helmet.Get();
  SpriteRenderer* look = shown ? shown->GetComponent<SpriteRenderer>() : nullptr;
  if (look) {
    // Six 0.1 s halves back and forth end at the starting opacity. Linked to the
    // helmet's renderer: a bird destroyed mid-blink takes the callback with it.
    Handle<PlayerParent> self(this);
    Tweens::Fade(*look, 0, 0.1f).SetEase(Ease::InOutSine).SetLoops(6, LoopType::Yoyo).OnComplete([self] {
      if (PlayerParent* bird = self.Get()) bird->FinishHelmetLoss();
    });
  } else {
    // With nothing to fade, the helmet is lost at once.
    FinishHelmetLoss();
  }
  co_await NextFrame{};
}

void PlayerParent::FinishHelmetLoss() {
  if (GameObject* shown = helmet.Get()) shown->SetActive(false);
  GameConstants::helmetOn = 0;
  // Takes no value, so helmetOn must be set before it.
  GameConstants::SaveHelmetOnState();
  helmetAniminProgress = false;
  // Raised last, so listeners find the helmet off and the blink flag clear.
  OnHelmetLost.Raise();
}

void PlayerParent::EquipHelmet() {
  if (GameObject* shown = helmet.Get()) shown->SetActive(true);
}

void PlayerParent::OnRestartRound() {
  // Runs OnDisable, which drops the OnPlay subscription until the bird is enabled again.
  GetGameObject().SetActive(false);
  GetTransform().SetPosition(initPos);
  GetTransform().SetEulerAngles(Vector3::Zero());
  if (Rigidbody2D* body = _Rigidbody.Get()) body->SetBodyType(RigidbodyType2D::Static);
}

void PlayerParent::OnCollisionEnter2D(Collision2D& collision) {
  if (_Dead || !collision.CompareTag(Tags::Obstacle)) return;
  // Stops a living bird where it touched; Play makes the body dynamic again.
  if (Rigidbody2D* body = _Rigidbody.Get()) body->SetBodyType(RigidbodyType2D::Static);
}

}  // namespace tuvari
