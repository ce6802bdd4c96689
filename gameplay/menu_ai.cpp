/*
 * Flies the demo bird on its own. Play makes the body dynamic and takes the first target, Update
 * flaps whenever the bird is below it, and the trigger callbacks suppress or force flaps and
 * report passed openings. PassOpening and the delayed AdvanceTarget share scored, previndex and
 * curPipeIndex, so that each opening takes one target from the queue.
 */
#include "gameplay/menu_ai.h"

#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tweens.h"
#include "foundation/flip_book_animator.h"
#include "foundation/simple_sprite_manager.h"
#include "gameplay/autopilot_tilt.h"
#include "gameplay/menu_hooks.h"
#include "gameplay/tags.h"
#include "player/config.h"
#include "player/game_constants.h"

namespace tuvari {

void MenuAI::Awake() {
  _Rigidbody = GetComponent<Rigidbody2D>();
  if (Event<int>* upgrades = MenuHooks::UpgradeAcquiredEvent()) upgrades->Add(this, &MenuAI::SetBird);
  SetBird(0);
  if (GameObject* shown = helmet.Get()) shown->SetActive(GameConstants::helmetOn == 1);
}

void MenuAI::OnDestroy() {
  // The event can outlive this bird, so the handler added in Awake is taken off again.
  if (Event<int>* upgrades = MenuHooks::UpgradeAcquiredEvent()) upgrades->Remove(this, &MenuAI::SetBird);
}

void MenuAI::SetBird(int /*index*/) {
  FlipBookAnimator* animator = GetGameObject().GetComponentInChildren<FlipBookAnimator>(true);
  if (!animator) return;
  SimpleSpriteManager* sprites = SimpleSpriteManager::Instance();
  if (!sprites) return;
  // Without a sprite set the bird keeps the frames it was built with.
  std::vector<SpriteRef> frames = sprites->GetSprites();
  if (!frames.empty()) animator->SetFrames(std::move(frames));
}

void MenuAI::Inst_EquipHelmet() {
  if (GameObject* shown = helmet.Get()) shown->SetActive(true);
}

void MenuAI::Play() {
  Rigidbody2D* body = _Rigidbody.Get();
  // A second Play in flight would take another target from the queue and skip a pair. After Stop
  // the body is static, so Play works again.
  if (!body || body->GetBodyType() == RigidbodyType2D::Dynamic) return;
  body->SetBodyType(RigidbodyType2D::Dynamic);
  body->SetGravityScale(Config::Player::_PlayerGravity);
  Flap();
  // The queue can still be empty when the pool has not filled yet; the target then stays.
  if (!yPositions.empty()) {
    pipeY = yPositions.front();
    yPositions.pop_front();
  }
}

void MenuAI::Flap() {
  // A flap held back here starts no cooldown, so Update can try again in the next frame.
  if (_WillDieAbove || GetTransform().GetPosition().y > Config::Player::_PlayerTopBound || noMoreJumping) return;
  _TimeBetweenJumps = kFlapCooldown;
  Rigidbody2D* body = _Rigidbody.Get();
  if (!body) return;
  // With the fall speed cleared, a flap at -6 rises as far as one at -1.
  body->SetVelocity({body->GetVelocity().x, 0});
  body->AddForce({0, Config::Player::_PlayerForce * _AIJumpForce}, ForceMode2D::Force);
}

void MenuAI::Stop() {
  if (Rigidbody2D* body = _Rigidbody.Get()) body->SetBodyType(RigidbodyType2D::Static);
}

void MenuAI::Update() {
  if (_TimeBetweenJumps > 0) _TimeBetweenJumps -= Time::DeltaTime();
  // The cooldown and nojump are tested only here; a forced flap from a trigger ignores both.
  if (!nojump && GetTransform().GetPosition().y < pipeY.y && _TimeBetweenJumps <= 0.01f) Flap();
  if (Rigidbody2D* body = _Rigidbody.Get()) AutopilotTilt::Apply(GetTransform(), body->GetVelocity().y);
}

void MenuAI::OnTriggerEnter2D(Collider2D& other) {
  if (other.CompareTag(Tags::NoJump))
    nojump = true;
  else if (other.CompareTag(Tags::ForceJump))
    Flap();
  else if (other.CompareTag(Tags::Score))
    PassOpening();
}

void MenuAI::PassOpening() {
  // At first previndex is -1 and curPipeIndex 0, so the opening counts and previndex becomes 0.
  // Entering again within the delay finds 0 == 0 and stops; after the advance the index is 1 and
  // the next opening counts.
  if (scored || previndex == curPipeIndex) return;
  scored = true;
  // Marked at once: an opening entered again before the advance moves the target only once.
  previndex = curPipeIndex;
  // Linked: a demo removed meanwhile takes the advance with it.
  Tweens::DelayedCall(kTargetAdvanceDelay, [this] { AdvanceTarget(); }).SetLink(*this);
}

void MenuAI::AdvanceTarget() {
  if (!yPositions.empty()) {
    pipeY = yPositions.front();
    yPositions.pop_front();
  }
  // Counts on even with an empty queue; otherwise the indices would stay equal and block later
  // openings.
  ++curPipeIndex;
}

void MenuAI::OnTriggerExit2D(Collider2D& other) {
  if (other.CompareTag(Tags::NoJump))
    nojump = false;
  else if (other.CompareTag(Tags::Score))
    scored = false;
}

}  // namespace tuvari
