#pragma once
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/core/vector2.h"
#include "engine/platform/random.h"
#include "foundation/screen_shape.h"

namespace tuvari {

class Camera;
class LayoutGroup;

// Shortcuts on scene objects, transforms and cameras.
namespace EngineExtensionMethods {

// Switches the object that carries the component on or off.
void SetGOActive(const Component& component, bool value);
// The object's own active flag, ignoring its parents.
bool IsGOActiveSelf(const Component& component);

// Local scale (v, v, v).
void SetLocalScale(Transform& transform, float v);
// Local scale (x, y, current z).
void SetLocalScale(Transform& transform, Vector2 xy);
void SetLocalScale(Transform& transform, float x, float y);
// Local scale (1, 1, 1).
void SetLocalScale1(Transform& transform);

// The first T on the object, else a new one added to it.
template <class T>
T* GetOrAddComponent(GameObject& object) {
  return object.GetOrAddComponent<T>();
}
template <class T>
T* GetOrAddComponent(const Component& component) {
  return component.GetGameObject().GetOrAddComponent<T>();
}

// Whether the callback is itself a frame-stepped routine (returns a Routine).
template <class F>
constexpr bool IsEngineActionCoroutine(const F& /*action*/) {
  return std::is_same_v<std::invoke_result_t<const F&>, Routine>;
}

// The first T on the object / every T on it, destroyed (at the end of the frame).
template <class T>
void DestroyComponent(GameObject& object) {
  if (T* found = object.GetComponent<T>()) object.GetEngine().Destroy(found);
}
template <class T>
void DestroyAllComponent(GameObject& object) {
  for (T* found : object.GetComponents<T>()) object.GetEngine().Destroy(found);
}
template <class T>
void DestroyAllComponent(const Component& component) {
  DestroyAllComponent<T>(component.GetGameObject());
}
template <class T>
bool HasComponent(const GameObject& object) {
  return object.GetComponent<T>() != nullptr;
}
template <class T>
bool HasComponent(const Component& component) {
  return HasComponent<T>(component.GetGameObject());
}

// A new copy of the template in the current engine (null without one or
// without a template).
GameObject* Instantiate(const ObjectTemplate& objectTemplate);
// The copy under `parent`, in its local placement; an empty template logs the
// warning "given prefab is null." and gives null.
GameObject* InstantiateToParent(const ObjectTemplate& objectTemplate, GameObject* parent);
// The same, giving the copy's T.
template <class T>
T* Instantiate(const ObjectTemplate& objectTemplate) {
  GameObject* copy = Instantiate(objectTemplate);
  return copy ? copy->GetComponent<T>() : nullptr;
}
template <class T>
T* InstantiateToParent(const ObjectTemplate& objectTemplate, GameObject* parent) {
  GameObject* copy = InstantiateToParent(objectTemplate, parent);
  return copy ? copy->GetComponent<T>() : nullptr;
}

// Shuffles in place with the engine's random source: for each i up to the
// last but one, a j drawn in [i, count) is swapped with i.
template <class T>
void Shuffle(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count - 1; ++i)
    std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(Random::Range(i, count))]);
}

// Lays out now the rectangle of every layout group under `root` (root and
// inactive objects included), from the root down, then the root's own group
// once more. The first argument is not used.
void RefreshLayoutGroupsImmediateAndRecursive(const LayoutGroup* layoutGroup, GameObject& root);

// The shape class of the camera's aspect (width / height): open intervals
// tested in a fixed order, the first match wins; Zero when none matches.
AspectRatios GetAspect(const Camera& camera);
AspectRatios GetAspect(float aspect);

}  // namespace EngineExtensionMethods
}  // namespace tuvari
