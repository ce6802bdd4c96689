/*
 * Holds small independent behaviours that correct an object's rotation, speed or position each
 * frame, or remove it on a round event. Speed caps run in FixedUpdate, in step with physics, and
 * the followers in LateUpdate, after the frame's Update calls have moved their targets.
 */
#include "gameplay/bird_props.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "gameplay/game_controller.h"

namespace tuvari {
namespace {

Rigidbody2D* BodyOf(const Component& component) { return component.GetComponent<Rigidbody2D>(); }

}  // namespace

void EyeMovement::Update() {
  const GameObject* aim = target.Get();
  if (!aim) return;
  const Vector3 from = GetTransform().GetPosition();
  const Vector3 to = aim->GetTransform().GetPosition();
  // The -90 makes the object's up side the one that faces the target: straight above gives 90 - 90
  // = 0, directly to the right gives -90.
  const float angle = std::atan2(to.y - from.y, to.x - from.x) * Mathf::Rad2Deg - 90;
  Vector3 euler = GetTransform().GetEulerAngles();
  euler.z = angle;
  GetTransform().SetEulerAngles(euler);
}

void fallspeed::FixedUpdate() {
  Rigidbody2D* body = BodyOf(*this);
  if (!body) return;
  Vector2 v = body->GetVelocity();
  // Falling is negative y, so with a cap of 40 a speed of -55 becomes -40; rising is left alone.
  if (v.y < -maxFallSpeed) body->SetVelocity({v.x, -maxFallSpeed});
}

void HorizontalSpeed::FixedUpdate() {
  Rigidbody2D* body = BodyOf(*this);
  if (!body) return;
  Vector2 v = body->GetVelocity();
  if (v.x > _MaxHorizontalSpeed) body->SetVelocity({_MaxHorizontalSpeed, v.y});
}

void KeepChildRotation::Start() {
  startRotation_ = GetTransform().GetLocalEulerAngles();
  // The parent is taken once, so a later change of parent is not followed.
  parent_ = GetGameObject().GetParent();
}

void KeepChildRotation::LateUpdate() {
  const GameObject* parent = parent_.Get();
  if (!parent) return;
  const float parentZ = parent->GetTransform().GetEulerAngles().z;
  // Subtracting the parent's tilt cancels it: with a start angle of 0 and a parent at 30, the
  // local angle is -30 and the world angle stays 0.
  GetTransform().SetLocalEulerAngles({startRotation_.x, startRotation_.y, startRotation_.z - parentZ});
}

void FollowX::LateUpdate() {
  const GameObject* target = _Target.Get();
  if (!target) return;
  Vector3 p = GetTransform().GetPosition();
  p.x = target->GetTransform().GetPosition().x;
  GetTransform().SetPosition(p);
}

void Gravestone::LateUpdate() {
  const Vector3 p = GetTransform().GetPosition();
  GetTransform().SetPosition({p.x, kGroundY, 0});
}

// Disabled outside a round, the object is kept.
void Gravestone::OnDisable() {
  if (GameController::RoundIsPlaying()) GetEngine().Destroy(&GetGameObject());
}

void GhostBird::Awake() { GameController::OnRestart.Add(this, &GhostBird::OnRestartRound); }

// Pairs with Add in Awake, so the event keeps no listener to a destroyed bird.
void GhostBird::OnDestroy() { GameController::OnRestart.Remove(this, &GhostBird::OnRestartRound); }

void GhostBird::OnRestartRound() { GetEngine().Destroy(&GetGameObject()); }

}  // namespace tuvari
