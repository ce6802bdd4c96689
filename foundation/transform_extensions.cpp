/*
 * Empties a transform by handing each living child object to the engine for destruction.
 */
#include "foundation/transform_extensions.h"

#include "engine/core/engine.h"

namespace tuvari::TransformExtensions {

void DestroyAllChildren(Transform& transform) {
  GameObject& owner = transform.GetGameObject();
  // Destruction is deferred, so the child list does not change under this loop.
  for (const auto& child : owner.Children())
    if (child->IsAlive()) owner.GetEngine().Destroy(child.get());
}

}  // namespace tuvari::TransformExtensions
