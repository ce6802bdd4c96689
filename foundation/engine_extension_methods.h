#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/vector2.h"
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
