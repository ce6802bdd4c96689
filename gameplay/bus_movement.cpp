/*
 * Moves the bus through entry, dive and crash, chosen by the flags firstgo, go and crashed.
 * StartIn begins the entry and a delayed call switches to the dive. Update writes the position
 * itself until a crash, after which the dynamic body moves the bus.
 */
#include "gameplay/bus_movement.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tweens.h"
#include "gameplay/rivals_player.h"
#include "gameplay/tags.h"

namespace tuvari {

void BusMovement::StartIn() {
  firstgo = true;
  Tweens::DelayedCall(kEntrySeconds, [this] {
    go = true;
    firstgo = false;
    if (!_OpenSprs.empty()) PlayOnce(_OpenSprs);
  }).SetLink(*this);
}

void BusMovement::Update() {
  const float dt = Time::DeltaTime();
  Transform& transform = GetTransform();
  if (firstgo) transform.SetPosition(transform.GetPosition() + Vector3(kEntrySpeed * dt, 0, 0));
  if (crashed || !go) return;
  // Each speed grows only while below its cap, so the last step may pass it slightly. From the
  // starting values the fall needs about 1.5 s to go from 3 to 12, the forward speed 3 s from 5 to
  // 8.
  if (verticalSpeed < vertMax) verticalSpeed += kVerticalAcceleration * dt;
  if (horizontalSpeed < kMaxHorizontalSpeed) horizontalSpeed += kHorizontalAcceleration * dt;
  transform.SetPosition(transform.GetPosition() + Vector3(horizontalSpeed * dt, -verticalSpeed * dt, 0));
}

void BusMovement::Left() {
  // Set here too, so the dive starts even if the entry has not finished.
  go = true;
  verticalSpeed += 1;
  vertMax = kVertMaxAfterLeaving;
}

void BusMovement::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag(Tags::Pipe) && !other.CompareTag(Tags::Obstacle)) return;
  TriggerFunction();
  // Must follow TriggerFunction, which returns at once when crashed is already set and would then
  // skip the whole crash.
  crashed = true;
}

void BusMovement::TriggerFunction() {
  if (crashed) return;
  SetColliderEnabled(0, false);
  SetColliderEnabled(1, true);
  if (auto* player = GetEngine().FindObjectOfType<Rivals::Player>()) player->LeaveBus();
  PlayOnce(_CrashSprs);
  if (auto* body = GetComponent<Rigidbody2D>()) body->SetBodyType(RigidbodyType2D::Dynamic);
}

void BusMovement::SetColliderEnabled(size_t index, bool enabled) {
  // A list with fewer colliders is accepted; the missing ones are ignored.
  if (index >= colliders.size()) return;
  if (Collider2D* collider = colliders[index].Get()) collider->SetEnabled(enabled);
}

void BusMovement::PlayOnce(const std::vector<SpriteRef>& frames) {
  SpriteAnimation* animation = _SprAnimation.Get();
  if (!animation) return;
  animation->SetFrames(frames);
  animation->Loop = false;
  animation->SetFps(kFramesPerSecond);
  animation->ForcePlay(0);
}

}  // namespace tuvari
