/*
 * Converts between screen, viewport and world coordinates and reads sizes from cameras, sprites
 * and scroll views. The single-axis projections and the touch query both go through the Project
 * overloads.
 */
#include "foundation/engine_extension_views.h"

#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace tuvari::EngineExtensionMethods {

float BoundWidth(const Sprite& sprite) { return sprite.WorldSize().x; }
float OrthoWidth(const Camera& camera) { return camera.HalfWidth(); }

// The other two coordinates are taken as 0, so the result holds for a point on the x axis.
float ProjectX(const Camera& camera, const Camera& other, float x) { return Project(camera, other, {x, 0, 0}).x; }
float ProjectY(const Camera& camera, const Camera& other, float y) { return Project(camera, other, {0, y, 0}).y; }

Vector3 Project(const Camera& camera, const Camera& other, Vector3 point) {
  return other.ViewportToWorldPoint(camera.WorldToViewportPoint(point));
}

Vector3 Project(const Camera& camera, Vector2 screenPosition) {
  return camera.ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
}

std::vector<Vector2> GetBeganTouchesInWorld(const Camera& camera) {
  std::vector<Vector2> points;
  const InputSystem* input = Input::System();
  // Without an input system the result is an empty list, the same as a frame without presses.
  if (!input) return points;
  for (const PointerEvent& e : input->PointerEventsThisFrame())
    if (e.phase == PointerPhase::Down) points.push_back(Project(camera, e.position).XY());
  return points;
}

void SetAlpha(SpriteRenderer& spriteRenderer, float alpha) { spriteRenderer.SetAlpha(alpha); }

Vector2 DisplacementFromCenter(ScrollRect& scrollView, int index) {
  RectTransform* content = scrollView.content.Get();
  // Guards both the lookup and the index, since GetChild is called straight after.
  if (!content || index < 0 || index >= content->GetTransform().GetChildCount()) return {};
  auto* child = content->GetTransform().GetChild(index)->GetGameObject().GetComponent<RectTransform>();
  if (!child) return {};
  const Vector2 view = scrollView.GetViewRect().GetSize();
  const Vector2 anchor = content->GetAnchorMin();
  // With a view 400 wide and a content anchor of 0, 200 is subtracted: a child at 100 in content
  // at -50 gives -150, left of the centre.
  return child->GetAnchoredPosition() + content->GetAnchoredPosition() -
         Vector2{view.x * (0.5f - anchor.x), view.y * (0.5f - anchor.y)};
}

}  // namespace tuvari::EngineExtensionMethods
