/*
 * Drives the player's bird through a race in two phases split by firstTap: seated, where Update
 * only watches for the tap that calls LeaveBus, and flying, where FlyFrame handles the taps.
 * Trigger and collision callbacks end the flight through EndRound and CreateGhost, or through
 * CrossFinish. _Dead, finished and createdGhost keep later frames and contacts from repeating
 * those steps.
 */
#include "gameplay/rivals_player.h"

#include <limits>

#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/render/sorting_group.h"
#include "gameplay/bus_movement.h"
#include "gameplay/game_controller.h"
#include "gameplay/rivals_controller.h"
#include "gameplay/rivals_pipes.h"
#include "gameplay/round_hooks.h"
#include "gameplay/tags.h"
#include "player/config.h"

namespace tuvari::Rivals {
namespace {

void SetSpriteOrder(GameObject* object, int order) {
  if (!object) return;
  if (auto* sprite = object->GetComponent<SpriteRenderer>()) sprite->SetSortingOrder(order);
}

void EndRound(Enums::DeathType type) {
  if (GameController* controller = GameController::inst.Get()) controller->GameOver(type, Player::kDeathDelay);
}

}  // namespace

void Player::Update() {
  HideBelowScreen();
  if (firstTap) {
    // Seated: a tap only lets the bird off once the bus has brought it far enough in.
    if (Input::GetMouseButtonDown(0) && !_Dead && GetTransform().GetPosition().x > LeaveX()) LeaveBus();
    return;
  }
  FlyFrame(finished);
}

void Player::LeaveBus() {
  if (!firstTap) return;
  firstTap = false;
  if (RivalsController* race = RivalsController::inst.Get()) GetTransform().SetParent(&race->GetTransform(), true);
  // Must precede the Flap below, since a body that is not dynamic does not respond to its force.
  if (Rigidbody2D* body = _Rigidbody.Get()) body->SetBodyType(RigidbodyType2D::Dynamic);
  SortInFront();
  if (auto* bus = GetEngine().FindObjectOfType<BusMovement>()) bus->Left();
  RoundHooks::ShowFlapHint(false);
  Flap();
}

void Player::SortInFront() {
  if (auto* group = GetComponent<SortingGroup>()) group->SetSortingOrder(kGroupOrder);
  // Child 0 is the skin because RivalsController::MakeSkin makes it the first sibling; a skin
  // without children carries the sprite itself.
  if (Transform* skin = GetTransform().GetChild(0)) {
    Transform* look = skin->GetChildCount() > 0 ? skin->GetChild(0) : skin;
    SetSpriteOrder(&look->GetGameObject(), kSkinOrder);
  }
  if (SpriteAnimation* wings = _FlyAnimation.Get()) SetSpriteOrder(&wings->GetGameObject(), kWingOrder);
}

void Player::OnTriggerEnter2D(Collider2D& other) {
  PlayerParent::OnTriggerEnter2D(other);
  if (other.CompareTag(Tags::Pipe)) {
    // A bird already dead must not end the round a second time.
    if (_Dead) return;
    EndRound(Enums::DeathType::Fall);
    CreateGhost();
  } else if (other.CompareTag(Tags::Score)) {
    // Seated, the bird's collider rides through the first openings with the bus: only flown ones count.
    if (!firstTap) GiveScore();
  } else if (other.CompareTag(Tags::Finish)) {
    CrossFinish();
  }
}

void Player::OnCollisionEnter2D(Collision2D& collision) {
  // Read before the base handler, so a death recorded in there still ends the round here.
  const bool wasAlive = !_Dead;
  PlayerParent::OnCollisionEnter2D(collision);
  if (!collision.CompareTag(Tags::Obstacle)) return;
  if (wasAlive) EndRound(Enums::DeathType::Basic);
  CreateGhost();
}

void Player::CrossFinish() {
  // From now on FlyFrame ignores taps, and the automatic flaps take over.
  finished = true;
  FlyOnAfterFinish(_Confetti.Get());
  // The round ends without OnDeath: the course keeps moving and the field flies on.
  if (GameController* controller = GameController::inst.Get()) controller->Death(kDeathDelay);
}

void Player::CreateGhost() {
  if (createdGhost) return;
  createdGhost = true;
  _Dead = true;
  const Vector3 where = GetTransform().GetPosition();
  GetGameObject().SetActive(false);
  if (GameObject* rekt = _Rekt.Get(); rekt && !rekt->ActiveSelf()) {
    rekt->GetTransform().SetPosition(where);
    rekt->SetActive(true);
  }
  // Together with _Dead this parks the bird: Update stops at the seated branch, no tap releases
  // it, and openings no longer score.
  firstTap = true;
}

// Does not call the base version, which would make the body dynamic and flap while the bird still
// sits on the bus.
void Player::Play() {
  _Dead = false;
  if (Rigidbody2D* body = _Rigidbody.Get()) body->SetGravityScale(Config::Player::_PlayerGravity);
}

Pipes* Player::GetNearPipe() const {
  const Vector3 from = GetTransform().GetPosition();
  Pipes* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  // Distance is measured to each half, not to the pair's centre; on a tie the half found first
  // wins.
  for (GameObject* half : GetEngine().FindGameObjectsWithTag(Tags::Pipe)) {
    Pipes* pair = half->GetComponentInParent<Pipes>(true);
    const float distance = Vector3::Distance(half->GetTransform().GetPosition(), from);
    if (!pair || distance >= best) continue;
    best = distance;
    nearest = pair;
  }
  return nearest;
}

}  // namespace tuvari::Rivals
