#pragma once
#include "engine/core/color.h"
#include "engine/core/vector3.h"

namespace tuvari {

class GameObject;
class SpriteRenderer;

// Small assembly steps shared by the scene builders and the templates.
struct SceneParts {
  // A sprite renderer showing the library sprite at a sorting order, tinted.
  static SpriteRenderer& AddSprite(GameObject& object, const char* sprite, int order, Color tint = Color::White());
  // A child object at a local position.
  static GameObject& Child(GameObject& parent, const char* name, Vector3 local);
};

}  // namespace tuvari
