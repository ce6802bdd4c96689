/*
 * Flies one computer bird from its creation to its end. Play releases it from its parent with a
 * first flap, then Update flaps whenever it sinks below pipeY. Triggers steer the rest: score
 * openings move the target on through yPositions, and the other tags block flaps, force one or
 * destroy the bird. Autopilot and forced flaps go through Flap, which applies the rules, while
 * PushUp applies only the force.
 */
#include "gameplay/ai.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/random.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "gameplay/autopilot_tilt.h"
#include "gameplay/rivals_controller.h"
#include "gameplay/tags.h"
#include "player/config.h"

namespace tuvari {
namespace {

void SortChild(Transform& transform, int index, int sortingOrder) {
  Transform* child = transform.GetChild(index);
  if (!child) return;
  if (auto* sprite = child->GetGameObject().GetComponent<SpriteRenderer>()) sprite->SetSortingOrder(sortingOrder);
}

}  // namespace

// The counter rises before it is used, so with order at 143 the first bird puts child 0 at 144 and
// child 1 at 145.
void AI::Awake() {
  _Rigidbody = GetComponent<Rigidbody2D>();
  ++order;
  SortChild(GetTransform(), 0, order);
  SortChild(GetTransform(), 1, order + 1);
}

void AI::Play() {
  RivalsController* race = RivalsController::inst.Get();
  // The order is read before the counter drops, so each bird released later gets a lower one.
  if (auto* group = GetComponent<SortingGroup>(); group && race) group->SetSortingOrder(race->aiSorting--);
  if (Rigidbody2D* body = _Rigidbody.Get()) {
    // The body must be dynamic before the Flap below, or its force would have no effect.
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->SetGravityScale(Config::Player::_PlayerGravity);
  }
  // From the bus to the bus's parent (the race controller), keeping its place.
  Transform* bus = GetTransform().GetParent();
  GetTransform().SetParent(bus ? bus->GetParent() : nullptr, true);
  GetTransform().SetLocalScale({kReleasedScale, kReleasedScale, kReleasedScale});
  Flap(CameFrom::FromUpdate);
  if (!yPositions.empty()) {
    pipeY = yPositions.front();
    yPositions.pop_front();
  }
}

bool AI::HoldsFlapsAbove() const {
  return _DeathType != DeathType::TopPipe && GetTransform().GetPosition().y > Config::Player::_PlayerTopBound;
}

void AI::Flap(CameFrom source) {
  // _WillDieAbove silences the autopilot only; a ForceJump trigger passes AlmostHitPipe and still
  // flaps.
  if (source == CameFrom::FromUpdate && _WillDieAbove && _DeathType != DeathType::TopPipe) return;
  // A flap held back here leaves the cooldown untouched, so Update may ask again on the next
  // frame.
  if (HoldsFlapsAbove() || noMoreJumping) return;
  _TimeBetweenJumps = kFlapCooldown;
  PushUp();
}

void AI::PushUp() {
  Rigidbody2D* body = _Rigidbody.Get();
  if (!body) return;
  // Clearing the vertical speed first gives the same lift however fast the bird was falling; x is
  // kept.
  body->SetVelocity({body->GetVelocity().x, 0});
  // Acts during the next physics step; a body still riding the bus (kinematic) takes no force.
  body->AddForce({0, Config::Player::_PlayerForce * _AIJumpForce}, ForceMode2D::Force);
}

// PushUp is called directly, so neither the ceiling nor the flags checked in Flap hold this push
// back, and the cooldown is not restarted.
void AI::DoDeath() {
  if (Random::Value() < kExtraFlapChance)
    PushUp();
  else
    noMoreJumping = true;
}

void AI::Stop() {
  if (Rigidbody2D* body = _Rigidbody.Get()) body->SetBodyType(RigidbodyType2D::Static);
}

void AI::Update() {
  if (_TimeBetweenJumps > 0) _TimeBetweenJumps -= Time::DeltaTime();
  // The 0.01 s of slack accepts a small rest of cooldown. At 60 frames per second a flap's 0.1 s
  // is about 0.017 after five frames and about 0 after six, so the sixth can flap again.
  if (!spread && !nojump && GetTransform().GetPosition().y < pipeY.y && _TimeBetweenJumps <= 0.01f)
    Flap(CameFrom::FromUpdate);
  if (Rigidbody2D* body = _Rigidbody.Get()) AutopilotTilt::Apply(GetTransform(), body->GetVelocity().y);
}

void AI::OnTriggerEnter2D(Collider2D& other) {
  if (other.CompareTag(Tags::Pipe)) {
    if (dead) return;
    // Set before Destroy, so touching a second pipe asks for no second removal.
    dead = true;
    GetEngine().Destroy(&GetGameObject());
  } else if (other.CompareTag(Tags::Score)) {
    PassOpening();
  } else if (other.CompareTag(Tags::NoJump)) {
    nojump = true;
  } else if (other.CompareTag(Tags::ForceJump)) {
    Flap(CameFrom::AlmostHitPipe);
  }
}

void AI::PassOpening() {
  // Two guards work together: scored blocks while the bird is inside the trigger, previndex until
  // the target has advanced. At the start they are -1 and 0, so the first opening counts and sets
  // previndex to 0; half a second later curPipeIndex becomes 1 and the next one can count.
  if (scored || previndex == curPipeIndex) return;
  scored = true;
  // The pass is marked at once, so the opening entered again before the
  // advance (or a second time without leaving) moves the target only once.
  previndex = curPipeIndex;
  // Linked: a bird destroyed by a pipe meanwhile takes the advance with it.
  Tweens::DelayedCall(kTargetAdvanceDelay, [this] { AdvanceTarget(); }).SetLink(*this);
}

void AI::AdvanceTarget() {
  if (!yPositions.empty()) {
    pipeY = yPositions.front();
    yPositions.pop_front();
  }
  // Rises even when no target is left and pipeY stays as it was; otherwise previndex would equal
  // it for good and no later opening would count.
  ++curPipeIndex;
}

void AI::OnTriggerExit2D(Collider2D& other) {
  if (other.CompareTag(Tags::Score))
    scored = false;
  else if (other.CompareTag(Tags::NoJump))
    nojump = false;
}

}  // namespace tuvari
