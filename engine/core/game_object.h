#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace tuvari {

class Engine;
class Scene;

// A node of a scene: name, tag, activation, a transform, ordered children and
// components. Owned by its parent (or by its scene when it is a root); its
// components are owned by it. Create objects through the Engine.
class GameObject final : public Object {
 public:
  ~GameObject() override;

  Engine& GetEngine() const { return *engine_; }
  Scene* GetScene() const;

  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& GetTag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int GetLayer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Own flag, ignoring parents.
  bool ActiveSelf() const { return activeSelf_; }
  // Own flag and every parent's.
  bool ActiveInHierarchy() const;
  // Runs the enable or disable hooks of the affected components before returning.
  void SetActive(bool value);

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  GameObject* GetParent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }

  // Adds a component; it wakes at once when the object is active (outside a build).
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (Usable(*c))
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (Usable(*c))
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetOrAddComponent() {
    if (T* found = GetComponent<T>()) return found;
    return AddComponent<T>();
  }
  // Self first, then children depth-first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
      if (!child->IsAlive()) continue;
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // Self first, then each parent up to the root.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (!o->IsAlive() || (!includeInactive && !o->ActiveInHierarchy())) continue;
      if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Transform;
  friend class Lifecycle;
  friend class Engine;
  friend class Scene;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_)
      if (child->IsAlive()) child->CollectInChildren<T>(out, includeInactive);
  }
  GameObject(Engine& engine, std::string name);
  void AttachComponent(std::unique_ptr<Component> component);
  void MarkSubtreeDead();
  static bool Usable(const Component& c) { return !c.removed_; }

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  Transform transform_{*this};
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // the owning scene (roots and descendants alike)
  bool inBuild_ = false;         // made by a build that has not finished; wakes at its end
  bool pendingDestroy_ = false;  // queued for the end-of-frame flush
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace tuvari
