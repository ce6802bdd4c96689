/*
 * Folds the repeated wiring of sprites, colliders and child objects into single calls that hand
 * back what they made, so a caller can adjust it further. The confetti is itself built from the
 * child and sprite steps.
 */
#include "scenes/scene_parts.h"

#include "engine/audio/audio_clip_library.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider2d.h"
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

BoxCollider2D& SceneParts::AddBox(GameObject& object, Vector2 size, Vector2 offset, bool trigger) {
  auto* box = object.AddComponent<BoxCollider2D>();
  box->SetSize(size);
  box->SetOffset(offset);
  box->SetIsTrigger(trigger);
  return *box;
}

std::vector<AudioClipRef> SceneParts::BirdClips() {
  std::vector<AudioClipRef> clips;
  for (const char* clip : {"flap", "death", "feather", "finish"}) clips.push_back(AudioClipLibrary::Get(clip));
  return clips;
}

GameObject& SceneParts::Confetti(GameObject& bird, int order) {
  GameObject& confetti = Child(bird, "Confetti", {0, 0, 0});
  // Piece i sits 0.6 further right than the one before, and odd pieces 0.3 higher than even ones:
  // the row runs from x -1.5 to 1.5, and piece 3 lands at (0.3, 1.5).
  for (int i = 0; i < 6; ++i)
    AddSprite(Child(confetti, "Piece", {-1.5f + 0.6f * static_cast<float>(i), 1.2f + 0.3f * static_cast<float>(i % 2), 0}),
              "confetti", order);
  // The pieces stay active themselves, so switching this one parent shows or hides them together.
  confetti.SetActive(false);
  return confetti;
}

}  // namespace tuvari
