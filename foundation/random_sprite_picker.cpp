/*
 * Draws one look and passes it to two independent steps, one for the wings and one for the body,
 * each of which picks its target from the components it finds. A step without a fitting target
 * changes nothing.
 */
#include "foundation/random_sprite_picker.h"

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "foundation/collection_extensions.h"
#include "foundation/flip_book_animator.h"

namespace tuvari {
namespace {

GameObject* FirstChild(const GameObject& object) {
  for (const auto& child : object.Children())
    if (child->IsAlive()) return child.get();
  return nullptr;
}

}  // namespace

void RandomSpritePicker::Awake() {
  // With no looks the component also stays, as the Destroy below is not reached.
  if (sprites.empty()) return;
  const Spr look = CollectionExtensions::GetRandom(sprites);
  ShowWings(look);
  ShowBody(look);
  GetEngine().Destroy(this);
}

// The wings go to the animator below (which flaps them), else the first frame
// to the first child's image.
void RandomSpritePicker::ShowWings(const Spr& look) {
  if (auto* animator = GetGameObject().GetComponentInChildren<FlipBookAnimator>(true)) {
    animator->SetFrames(look.wings);
    return;
  }
  GameObject* child = FirstChild(GetGameObject());
  auto* image = child ? child->GetComponent<Image>() : nullptr;
  if (image && !look.wings.empty()) image->SetSprite(look.wings.front());
}

// A renderer on the first child wins; otherwise the body goes to this object's own image, not the
// child's, which may already show the first wing frame.
void RandomSpritePicker::ShowBody(const Spr& look) {
  GameObject* child = FirstChild(GetGameObject());
  if (auto* renderer = child ? child->GetComponent<SpriteRenderer>() : nullptr) {
    renderer->SetSprite(look.body);
  } else if (auto* image = GetComponent<Image>()) {
    image->SetSprite(look.body);
  }
}

}  // namespace tuvari
