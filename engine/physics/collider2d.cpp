#include "engine/physics/collider2d.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/mathf.h"
#include "engine/physics/body_pose.h"
#include "engine/physics/box2d_math.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"

namespace tuvari {
namespace {
// Friction of every collider (the usual 2D default of the engine this mirrors); no bounce.
constexpr float kFriction = 0.4f;
}  // namespace

Collider2D::~Collider2D() {
  // Normally OnDestroy has run; this only keeps the world consistent if it has not.
  if (!system_) return;
  DestroyShape();
  system_->Unregister(*this);
}

void Collider2D::Awake() { PhysicsSystem::Of(GetEngine()).Register(*this); }

// The shape is built lazily before the next physics step.
void Collider2D::OnEnable() {}

void Collider2D::OnDisable() {
  if (system_) LeaveWorld();
}

void Collider2D::OnDestroy() {
  if (!system_) return;
  LeaveWorld();
  system_->Unregister(*this);
}

Rigidbody2D* Collider2D::GetAttachedRigidbody() const {
  for (const GameObject* o = &GetGameObject(); o; o = o->GetParent()) {
    Rigidbody2D* body = o->GetComponent<Rigidbody2D>();
    if (body && body->IsAlive()) return body;
  }
  return nullptr;
}

const std::string& Collider2D::GetTag() const { return GetGameObject().GetTag(); }
bool Collider2D::CompareTag(std::string_view tag) const { return GetGameObject().CompareTag(tag); }

bool Collider2D::IsTouching(const Collider2D& other) const {
  return system_ && system_->Contacts().IsTouching(*this, other);
}

Rect Collider2D::GetBounds() const {
  const std::vector<Vector2> outline = GetLocalOutline();
  if (outline.empty()) return {};
  const Matrix4x4 world = GetTransform().LocalToWorldMatrix();
  Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 hi = -lo;
  for (Vector2 p : outline) {
    const Vector2 w = world.MultiplyPoint(Vector3(p)).XY();
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Collider2D::WantsWorld() const { return IsActiveAndEnabled(); }

int Collider2D::CurrentLayer() const {
  const int layer = GetGameObject().GetLayer();
  return layer >= 0 && layer < PhysicsSystem::kLayerCount ? layer : 0;
}

Rigidbody2D* Collider2D::AttachedForSync() {
  const uint64_t version = GetEngine().GetLifecycle().HierarchyVersion();
  if (version != attachedVersion_) {
    attachedForSync_ = GetAttachedRigidbody();
    attachedVersion_ = version;
  }
  return attachedForSync_.Get();
}

bool Collider2D::BuiltFor(const Rigidbody2D* body) const {
  return built_ && attached_ == body && builtOnBody_ == (body != nullptr) && builtTrigger_ == isTrigger_;
}

bool Collider2D::ShapeKnownToFit(const Rigidbody2D* body) const {
  return fitKnown_ && BuiltFor(body) && fitOutlineVersion_ == outlineVersion_ &&
         GetTransform().GetLossyScale() == fitScale_;
}

void Collider2D::RememberFit(const Rigidbody2D* body) {
  fitKnown_ = !body || &body->GetGameObject() == &GetGameObject();
  fitOutlineVersion_ = outlineVersion_;
  fitScale_ = GetTransform().GetLossyScale();
}

void Collider2D::SyncShape() {
  Rigidbody2D* body = WantsWorld() ? AttachedForSync() : nullptr;
  // Out of the world, or waiting for its body to wake.
  if (!WantsWorld() || (body && !body->body_)) {
    if (built_) LeaveWorld();
    return;
  }
  if (!ShapeKnownToFit(body)) {
    const std::vector<Vector2> polygon =
        TransformOutline(GetLocalOutline(), ColliderToBody(GetGameObject(), body ? &body->GetGameObject() : nullptr));
    const bool rebuilt = !BuiltFor(body) || !SamePolygon(polygon, builtPolygon_);
    if (rebuilt) {
      // Rebuilt in place: the pairs it is in stay, so a reshaped collider sends no exit and enter.
      DestroyShape();
      Build(body, polygon);
    }
    RememberFit(body);
    if (rebuilt) return;
  }
  if (ownBody_) PushOwnBodyPose();
  if (builtLayer_ != CurrentLayer()) {
    builtLayer_ = CurrentLayer();
    if (fixture_) fixture_->Refilter();
  }
}

void Collider2D::Build(Rigidbody2D* body, const std::vector<Vector2>& polygon) {
  b2Body* host = body ? body->body_ : CreateOwnBody();
  built_ = true;
  attached_ = body;
  builtOnBody_ = body != nullptr;
  builtTrigger_ = isTrigger_;
  builtPolygon_ = polygon;
  builtLayer_ = CurrentLayer();
  if (!IsSimulatable(polygon)) return;  // too thin to simulate: it touches nothing

  std::array<b2Vec2, b2_maxPolygonVertices> points;
  for (size_t i = 0; i < polygon.size(); ++i) points[i] = ToB2(polygon[i]);
  b2PolygonShape shape;
  shape.Set(points.data(), static_cast<int32>(polygon.size()));
  b2FixtureDef def;
  def.shape = &shape;
  def.isSensor = isTrigger_;
  def.density = isTrigger_ ? 0.0f : 1.0f;
  def.friction = kFriction;
  def.restitution = 0;
  def.userData.pointer = UserPointer(this);
  fixture_ = host->CreateFixture(&def);
  if (body) body->ApplyMass();
}

b2Body* Collider2D::CreateOwnBody() {
  const Pose2D pose = ReadPose(GetTransform());
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = ToB2(pose.position);
  def.angle = pose.angle * Mathf::Deg2Rad;
  ownBody_ = system_->World().CreateBody(&def);
  ownPosition_ = pose.position;
  ownAngle_ = pose.angle;
  return ownBody_;
}

void Collider2D::PushOwnBodyPose() {
  const Pose2D pose = ReadPose(GetTransform());
  if (pose.position == ownPosition_ && pose.angle == ownAngle_) return;
  ownBody_->SetTransform(ToB2(pose.position), pose.angle * Mathf::Deg2Rad);
  ownPosition_ = pose.position;
  ownAngle_ = pose.angle;
}

void Collider2D::LeaveWorld() {
  system_->Contacts().Remove(*this);
  // A handler of the exits may have destroyed it already; one that switched it back on
  // gets a new shape before the next step.
  if (system_) DestroyShape();
}

void Collider2D::DestroyShape() {
  if (fixture_) {
    b2Body* host = fixture_->GetBody();
    host->DestroyFixture(fixture_);
    fixture_ = nullptr;
    if (Rigidbody2D* body = RigidbodyOf(*host)) body->ApplyMass();
  }
  if (ownBody_) {
    system_->World().DestroyBody(ownBody_);
    ownBody_ = nullptr;
  }
  // attached_ stays: exits still on their way go to the body's object too.
  built_ = false;
  builtPolygon_.clear();
}

}  // namespace tuvari
