/*
 * Computes a game object's world placement from its local values and answers questions about its
 * place in the hierarchy. World matrices are cached and checked when read: a call climbs to the
 * root first, and a node recomputes if its own version, its parent or its parent's stamp differs
 * from what it stored. Setters therefore just raise a version and never visit children. Parents,
 * children and sibling order are held by the game objects and the engine, not here.
 */
#include "engine/core/transform.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace tuvari {

const Matrix4x4& Transform::WorldMatrix() const {
  const GameObject* parentObject = owner_->GetParent();
  const Transform* parent = parentObject ? &parentObject->GetTransform() : nullptr;
  const Matrix4x4* parentWorld = parent ? &parent->WorldMatrix() : nullptr;
  // Must be read after parent->WorldMatrix(), which may have just given the parent a new stamp.
  const uint64_t parentStamp = parent ? parent->world_.stamp : 0;
  // Suppose the parent moves and its stamp goes from 7 to 9. The child stored 7, so it recomputes
  // and takes a new stamp itself, which in turn makes its own children recompute. Stamp 0 means
  // nothing was computed yet.
  if (world_.stamp != 0 && world_.localVersion == localVersion_ && world_.parent == parent &&
      world_.parentStamp == parentStamp)
    return world_.matrix;
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localEuler_, localScale_);
  world_.matrix = parentWorld ? *parentWorld * local : local;
  world_.stamp = owner_->GetEngine().NextTransformStamp();
  world_.parent = parent;
  world_.parentStamp = parentStamp;
  world_.localVersion = localVersion_;
  return world_.matrix;
}

const Matrix4x4& Transform::InverseWorldMatrix() const {
  const Matrix4x4& matrix = WorldMatrix();
  // The inverse is worked out on demand, once for each new world matrix; equal stamps mean it
  // still belongs to the current one.
  if (world_.inverseStamp != world_.stamp) {
    world_.inverse = matrix.Inverse();
    world_.inverseStamp = world_.stamp;
  }
  return world_.inverse;
}

Vector3 Transform::GetPosition() const {
  const GameObject* parent = owner_->GetParent();
  return parent ? parent->GetTransform().TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  const GameObject* parent = owner_->GetParent();
  localPosition_ = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
  ++localVersion_;
}

Vector3 Transform::GetEulerAngles() const {
  Vector3 sum = localEuler_;
  for (const GameObject* p = owner_->GetParent(); p; p = p->GetParent()) sum += p->GetTransform().localEuler_;
  return sum;
}

void Transform::SetEulerAngles(Vector3 world) {
  const GameObject* parent = owner_->GetParent();
  // Undoes the sum in GetEulerAngles: under parents adding up to 30 about z, setting 90 stores 60.
  localEuler_ = parent ? world - parent->GetTransform().GetEulerAngles() : world;
  ++localVersion_;
}

Vector3 Transform::GetLossyScale() const {
  // Combines the scales up the chain and leaves rotations out, so it is an approximation when a
  // turned child sits under an unevenly scaled parent.
  Vector3 s = localScale_;
  for (const GameObject* p = owner_->GetParent(); p; p = p->GetParent()) s = Vector3::Scale(s, p->GetTransform().localScale_);
  return s;
}

Vector3 Transform::Right() const { return LocalToWorldMatrix().MultiplyVector({1, 0, 0}); }
Vector3 Transform::Up() const { return LocalToWorldMatrix().MultiplyVector({0, 1, 0}); }

Transform* Transform::GetParent() const {
  GameObject* parent = owner_->GetParent();
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_->GetEngine().Reparent(*owner_, parent ? &parent->GetGameObject() : nullptr, worldPositionStays);
}

int Transform::GetChildCount() const { return static_cast<int>(owner_->Children().size()); }

Transform* Transform::GetChild(int index) const {
  const auto& children = owner_->Children();
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return &children[static_cast<size_t>(index)]->GetTransform();
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  // Takes one name per turn and keeps the first living child that matches, without going back: if
  // two children are called "Panel", the second is not tried for "Button". An empty path gives
  // this transform itself.
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const auto& child : current->owner_->Children())
      if (child->IsAlive() && child->GetName() == name) {
        next = &child->GetTransform();
        break;
      }
    if (!next) return nullptr;
    current = next;
    // The last name needs its own case: npos + 1 wraps to 0, and the same name would be searched
    // again one level down.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
  const auto& siblings = owner_->GetEngine().SiblingsOf(*owner_);
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == owner_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) { owner_->GetEngine().SetSiblingIndex(*owner_, index); }

void Transform::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(owner_->GetEngine().SiblingsOf(*owner_).size()) - 1);
}

bool Transform::IsChildOf(const Transform& other) const {
  // Starts at the object itself, so a transform counts as a child of itself.
  for (const GameObject* o = owner_; o; o = o->GetParent())
    if (o == other.owner_) return true;
  return false;
}

Transform& Transform::GetRoot() {
  GameObject* o = owner_;
  while (o->GetParent()) o = o->GetParent();
  return o->GetTransform();
}

}  // namespace tuvari
