/*
 * Keeps the activation state and components of a scene node, and leaves to the engine's Lifecycle
 * which hooks a change or an attached component leads to.
 */
#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace tuvari {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children and components go first, while this object still exists.
  children_.clear();
  components_.clear();
}

Scene* GameObject::GetScene() const { return scene_; }

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  // A dead object only stores the flag; its remaining hooks are left to the destroy flush.
  if (IsAlive()) engine_->GetLifecycle().RefreshTree(*this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component& ref = *component;
  // The back pointer must be set first, because OnComponentAttached reads it and may run Awake
  // before returning.
  ref.gameObject_ = this;
  components_.push_back(std::move(component));
  engine_->GetLifecycle().OnComponentAttached(ref);
}

void GameObject::MarkSubtreeDead() {
  for (auto& c : components_) c->MarkDead();
  for (auto& child : children_) child->MarkSubtreeDead();
  MarkDead();
}

}  // namespace tuvari
