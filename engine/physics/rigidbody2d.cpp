/*
 * Ties a component's settings and transform to a Box2D body. Awake creates the body disabled, and
 * RefreshInWorld enables or disables it to match the component's state. Around each world step
 * PushPose sends the transform to the body and PullPose writes the result back, both comparing
 * with the last synced pose. Setters store their value and forward it if a body exists, so
 * settings made earlier reach CreateBody. Angles are in degrees here and in radians in Box2D.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/physics/body_pose.h"
#include "engine/physics/box2d_math.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_system.h"

namespace tuvari {
namespace {
b2BodyType BodyTypeOf(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

// Inertia of a unit square of the given mass, for a body without solid shapes.
constexpr float kShapelessInertiaPerMass = 1.0f / 6.0f;
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  // Normally OnDestroy has run; this only keeps the world consistent if it has not.
  if (!system_) return;
  // Forget sends no notifications, so no game code runs during destruction. Shapes go before the
  // body, because DestroyBody frees its fixtures while colliders would still point at them.
  for (Collider2D* c : system_->colliders_)
    if (c->fixture_ && body_ && c->fixture_->GetBody() == body_) {
      system_->Contacts().Forget(*c);
      c->DestroyShape();
    }
  if (body_) system_->World().DestroyBody(body_);
  body_ = nullptr;
  system_->Unregister(*this);
}

void Rigidbody2D::Awake() {
  PhysicsSystem& system = PhysicsSystem::Of(GetEngine());
  system.Register(*this);
  CreateBody();
}

void Rigidbody2D::OnEnable() { RefreshInWorld(); }
void Rigidbody2D::OnDisable() { RefreshInWorld(); }

void Rigidbody2D::OnDestroy() {
  if (!system_) return;
  DestroyBody();
  system_->Unregister(*this);
}

void Rigidbody2D::CreateBody() {
  const Pose2D pose = ReadPose(GetTransform());
  b2BodyDef def;
  def.type = BodyTypeOf(type_);
  def.position = ToB2(pose.position);
  def.angle = pose.angle * Mathf::Deg2Rad;
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.allowSleep = false;
  def.awake = true;
  def.fixedRotation = fixedRotation_;
  def.gravityScale = gravityScale_;
  def.enabled = false;  // OnEnable brings it into the world
  def.userData.pointer = UserPointer(this);
  body_ = system_->World().CreateBody(&def);
  // Recording the pose the body was created with lets the first PushPose skip SetTransform unless
  // the transform has changed since.
  syncedPosition_ = pose.position;
  syncedAngle_ = pose.angle;
  hasSyncedPose_ = true;
  ApplyMass();
  // Settings made before the body existed (the physics engine ignores them for non-dynamic bodies).
  body_->SetLinearVelocity(ToB2(velocity_));
  body_->SetAngularVelocity(angularVelocity_ * Mathf::Deg2Rad);
  if (pendingForce_ != Vector2::Zero()) body_->ApplyForceToCenter(ToB2(pendingForce_), true);
  stepForce_ = pendingForce_.Magnitude();
  if (pendingTorque_ != 0) body_->ApplyTorque(pendingTorque_, true);
  pendingForce_ = Vector2::Zero();
  pendingTorque_ = 0;
}

void Rigidbody2D::DestroyBody() {
  if (!body_) return;
  // Must come while body_ is set, since colliders are matched by comparing their fixture's body
  // with it.
  system_->RemoveCollidersOf(*this);
  if (!body_) return;  // a handler of the exits destroyed it already
  // Saved so that the getters keep answering without a body and a body created later starts with
  // these velocities.
  velocity_ = FromB2(body_->GetLinearVelocity());
  angularVelocity_ = body_->GetAngularVelocity() * Mathf::Rad2Deg;
  system_->World().DestroyBody(body_);
  body_ = nullptr;
}

bool Rigidbody2D::WantsWorld() const { return simulated_ && IsActiveAndEnabled(); }

void Rigidbody2D::RefreshInWorld() {
  if (!body_ || body_->IsEnabled() == WantsWorld()) return;
  if (WantsWorld()) {
    // Enabling files the shapes at the body's current transform, so the pose has to be up to date
    // first.
    PushPose();
    body_->SetEnabled(true);
    return;
  }
  // The exits go out first, while the colliders still count as on the body.
  system_->EndContactsOf(*this);
  // Exit handlers may have destroyed the body or made it wanted again, so both are tested anew.
  if (body_ && !WantsWorld()) body_->SetEnabled(false);
}

// Spreads the set mass over the solid shapes as if they had one uniform density. Two unit squares
// centred at (0, 0) and (2, 0) with mass 4 give area 2, centre (1, 0) and summed inertia 4.33; the
// result is (4.33 - 2) * 2 + 4 = 8.67. It must run again after Box2D calls that reset the mass
// from the fixtures.
void Rigidbody2D::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Shapes give the centre and the spread of the mass; the mass itself is the set one.
  float area = 0, inertia = 0;
  b2Vec2 centre(0, 0);
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    if (f->IsSensor()) continue;  // a trigger zone does not weigh
    b2MassData shape;
    // With density 1 the computed mass equals the shape's area, and the inertia is about the
    // body's origin.
    f->GetShape()->ComputeMass(&shape, 1.0f);
    area += shape.mass;
    centre += shape.mass * shape.center;
    inertia += shape.I;
  }
  b2MassData data;
  data.mass = mass_;
  if (area > 0) {
    centre *= 1.0f / area;
    const float offset = b2Dot(centre, centre);
    data.center = centre;
    // Moves the inertia to the centre of mass, scales it from area to mass, then moves it back to
    // the origin, which is the point SetMassData expects it about.
    data.I = (inertia - area * offset) * (mass_ / area) + mass_ * offset;
  } else {
    data.center.SetZero();
    data.I = mass_ * kShapelessInertiaPerMass;
  }
  body_->SetMassData(&data);
}

// Sends the transform to the body if it differs from the last synced pose, then notes where the
// body starts the step. An unchanged pose is not written, which spares re-filing the shapes and
// keeps the body's own angle free of conversion rounding.
void Rigidbody2D::PushPose() {
  const Pose2D now = ReadPose(GetTransform());
  onlyTurned_ = false;
  if (!hasSyncedPose_ || now.position != syncedPosition_ || now.angle != syncedAngle_) {
    // Must be worked out before syncedPosition_ is overwritten. PhysicsSystem reads it to decide
    // whether the pair search can be dropped.
    onlyTurned_ = hasSyncedPose_ && now.position == syncedPosition_;
    body_->SetTransform(ToB2(now.position), now.angle * Mathf::Deg2Rad);
    syncedPosition_ = now.position;
    syncedAngle_ = now.angle;
    hasSyncedPose_ = true;
  }
  // Read back from the body, so PullPose compares like with like and rounding in the degree
  // conversion does not pass for movement.
  stepStartPosition_ = FromB2(body_->GetPosition());
  stepStartAngle_ = body_->GetAngle();
  pushed_ = true;
}

void Rigidbody2D::PullPose() {
  // A body that came into the world after the push has no start pose to compare with.
  if (!pushed_) return;
  pushed_ = false;
  const Vector2 position = FromB2(body_->GetPosition());
  const float angle = body_->GetAngle();
  const bool moved = position != stepStartPosition_;
  const bool turned = angle != stepStartAngle_;
  // A body the step left in place does not touch its transform.
  if (!moved && !turned) return;
  // The angle keeps the transform's own winding; only the step's turn is added.
  const Pose2D pose{position, syncedAngle_ + (angle - stepStartAngle_) * Mathf::Rad2Deg};
  // With a synced angle of 370 degrees and a step turn of 0.1 radians, the transform gets about
  // 375.73, not 15.73.
  WritePose(GetTransform(), pose, moved, turned);
  // The transform may hold slightly different values than were written; syncing to what it returns
  // keeps the next PushPose from taking that difference for a move by a script.
  const Pose2D written = ReadPose(GetTransform());
  syncedPosition_ = written.position;
  syncedAngle_ = written.angle;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  type_ = type;
  if (!body_) return;
  // SetType resets the mass from the fixtures, so ApplyMass has to follow it.
  body_->SetType(BodyTypeOf(type));
  ApplyMass();
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
  SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
  // Written this way round, the test rejects NaN as well as zero and negative masses, which keeps
  // the divisions by mass_ valid.
  if (!(mass > 0)) return;
  mass_ = mass;
  ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
  drag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (body_) body_->SetAngularDamping(drag);
}

Vector2 Rigidbody2D::GetVelocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  if (type_ == RigidbodyType2D::Static) return;
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::GetAngularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (type_ == RigidbodyType2D::Static) return;
  angularVelocity_ = degreesPerSecond;
  if (!body_) return;
  body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

// Acts on dynamic bodies only. Before the body exists, a force waits for CreateBody, while an
// impulse becomes velocity at once using the current mass: an impulse of 6 on mass 2 adds 3.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (type_ != RigidbodyType2D::Dynamic) return;
  if (!body_) {
    if (mode == ForceMode2D::Force) pendingForce_ += force;
    else velocity_ += force / mass_;
    return;
  }
  if (mode == ForceMode2D::Force) {
    body_->ApplyForceToCenter(ToB2(force), true);
    // Adds up magnitudes, not vectors, so (3, 0) and (-3, 0) make 6; PhysicsSystem::PullPoses sets
    // it back to zero after each step.
    stepForce_ += force.Magnitude();
  } else {
    body_->ApplyLinearImpulseToCenter(ToB2(force), true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (type_ != RigidbodyType2D::Dynamic || fixedRotation_) return;
  // With a fixed step of 0.02 seconds, an impulse of 2 waits as a torque of 100, which gives 2
  // back over one step.
  if (!body_) {
    // Before the body exists its inertia is unknown, so an impulse waits as a one-step torque.
    pendingTorque_ += mode == ForceMode2D::Force ? torque : torque / Time::FixedDeltaTime();
    return;
  }
  if (mode == ForceMode2D::Force) body_->ApplyTorque(torque, true);
  else body_->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  simulated_ = simulated;
  RefreshInWorld();
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  if (!body_) return;
  // Changing this flag makes Box2D zero the angular velocity and recompute the mass from the
  // fixtures, hence the ApplyMass after it.
  body_->SetFixedRotation(fixed);
  ApplyMass();
}

// While a body exists its own position is returned, so a transform moved since the last push does
// not show here yet.
Vector2 Rigidbody2D::GetPosition() const {
  return body_ ? FromB2(body_->GetPosition()) : ReadPose(GetTransform()).position;
}

float Rigidbody2D::GetRotation() const {
  return body_ ? body_->GetAngle() * Mathf::Rad2Deg : ReadPose(GetTransform()).angle;
}

// IsInWorld comes first because it also guards against a null body.
bool Rigidbody2D::IsAwake() const { return IsInWorld() && body_->IsAwake(); }
bool Rigidbody2D::IsInWorld() const { return body_ && body_->IsEnabled(); }

}  // namespace tuvari
