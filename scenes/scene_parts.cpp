#include "scenes/scene_parts.h"

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"

namespace tuvari {

SpriteRenderer& SceneParts::AddSprite(GameObject& object, const char* sprite, int order, Color tint) {
  auto* renderer = object.AddComponent<SpriteRenderer>();
  renderer->SetSpriteByName(sprite);
  renderer->SetSortingOrder(order);
  renderer->SetColor(tint);
  return *renderer;
}

GameObject& SceneParts::Child(GameObject& parent, const char* name, Vector3 local) {
  GameObject& child = *parent.GetEngine().CreateObject(name, &parent);
  child.GetTransform().SetLocalPosition(local);
  return child;
}

}  // namespace tuvari
