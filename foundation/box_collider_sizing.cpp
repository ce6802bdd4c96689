#include "foundation/box_collider_sizing.h"

#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"

namespace tuvari {

void BoxColliderSizing::Start() { StartCoroutine(SizeAtEndOfFrame()); }

Routine BoxColliderSizing::SizeAtEndOfFrame() {
  co_await WaitForEndOfFrame{};
  auto* collider = GetComponent<BoxCollider2D>();
  auto* renderer = GetComponent<SpriteRenderer>();
  // The drawn size in the object's own units, as the collider measures.
  if (collider && renderer) collider->SetSize(renderer->GetSize());
}

}  // namespace tuvari
