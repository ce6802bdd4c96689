/*
 * Measures the sliced child sprites in world units, compares their total with the camera's visible
 * height, then places and resizes them in one top-down pass. It runs once, so children added later
 * are not laid out.
 */
#include "foundation/sprite_vertical_layout_group.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace tuvari {

namespace {

std::vector<SpriteRenderer*> SlicedChildren(const GameObject& parent) {
  std::vector<SpriteRenderer*> out;
  for (const auto& child : parent.Children()) {
    if (!child->IsAlive()) continue;
    SpriteRenderer* r = child->GetComponent<SpriteRenderer>();
    if (r && r->GetSprite() && r->GetDrawMode() == SpriteDrawMode::Sliced) out.push_back(r);
  }
  return out;
}

// The renderer's size is unscaled, so the y scale turns it into world units.
float WorldHeight(const SpriteRenderer& r) { return r.GetSize().y * r.GetTransform().GetLossyScale().y; }

}  // namespace

void SpriteVerticalLayoutGroup::Start() {
  Camera* camera = Camera::Main();
  std::vector<SpriteRenderer*> children = SlicedChildren(GetGameObject());
  if (!camera || children.empty()) return;
  // Orthographic size is half the visible height, hence the doubling.
  float available = 2 * camera->GetOrthographicSize() - 2 * spacing;
  // The return on an empty list keeps this unsigned subtraction from wrapping.
  float content = spacing * static_cast<float>(children.size() - 1);
  for (SpriteRenderer* r : children) content += WorldHeight(*r);
  bool overflows = content > available;
  // With 10 units available, content of 8 gives a factor of 1.25; content of 12 overflows and
  // keeps 1.
  float factor = overflows ? 1 : available / content;
  float top = overflows ? available / 2 : available / 2 - content * factor / 2;
  for (SpriteRenderer* r : children) {
    float height = WorldHeight(*r);
    r->GetTransform().SetLocalPosition({0, top, 0});
    r->SetSize({r->GetSize().x, height * factor});
    // The next one starts below the unstretched height.
    top -= height + spacing;
  }
}

}  // namespace tuvari
