#pragma once
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/color.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

namespace tuvari {

class BoxCollider2D;
class GameObject;
class SpriteRenderer;

// Small assembly steps shared by the scene builders and the templates.
struct SceneParts {
  // A sprite renderer showing the library sprite at a sorting order, tinted.
  static SpriteRenderer& AddSprite(GameObject& object, const char* sprite, int order, Color tint = Color::White());
  // A child object at a local position.
  static GameObject& Child(GameObject& parent, const char* name, Vector3 local);
  // A box collider of that size and offset, solid or a trigger.
  static BoxCollider2D& AddBox(GameObject& object, Vector2 size, Vector2 offset, bool trigger);
  // The player bird's clips in their slots: flap, death, feather, finish.
  static std::vector<AudioClipRef> BirdClips();
  // The bird's confetti: six pieces above it, hidden until a finish.
  static GameObject& Confetti(GameObject& bird, int order);
};

}  // namespace tuvari
