/*
 * Fits root canvases to the screen and finds the canvas that governs an object. Scale, render
 * mode, camera and pixels per unit are settled at the topmost canvas, so those getters climb to it
 * first. Enabled canvases sit in a UiRegistry, which SortingRootOf searches and UpdateCanvases
 * walks to place the roots again.
 */
#include "engine/ui/canvas.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_update.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_registry.h"

namespace tuvari {

RectTransform& Canvas::GetRectTransform() { return rect_.Of(GetGameObject()); }

bool Canvas::IsRootCanvas() const {
  GameObject* parent = GetGameObject().GetParent();
  return !parent || !parent->GetComponentInParent<Canvas>(true);
}

Canvas& Canvas::GetRootCanvas() {
  Canvas* root = this;
  // Overwritten at each canvas found on the way up, so the topmost one wins, not the nearest.
  for (GameObject* o = GetGameObject().GetParent(); o; o = o->GetParent())
    if (auto* c = o->GetComponent<Canvas>()) root = c;
  return *root;
}

float Canvas::GetScaleFactor() {
  Canvas& root = GetRootCanvas();
  if (&root != this) return root.GetScaleFactor();
  const auto* scaler = GetComponent<CanvasScaler>();
  const ScreenState& screen = GetEngine().GetScreen();
  const float factor = scaler ? scaler->ComputeScaleFactor({static_cast<float>(screen.width), static_cast<float>(screen.height)}) : 1.0f;
  // PlaceRoot divides by this, so it must stay above zero.
  return factor > 0 ? factor : 1.0f;
}

float Canvas::GetReferencePixelsPerUnit() {
  const auto* scaler = GetRootCanvas().GetComponent<CanvasScaler>();
  return scaler && scaler->referencePixelsPerUnit > 0 ? scaler->referencePixelsPerUnit : 100.0f;
}

CanvasRenderMode Canvas::GetEffectiveRenderMode() { return GetRootCanvas().renderMode; }

Camera* Canvas::GetDrawCamera() {
  Canvas& root = GetRootCanvas();
  if (root.renderMode != CanvasRenderMode::ScreenSpaceCamera) return nullptr;
  if (Camera* own = root.worldCamera.Get()) return own;
  return Camera::Main(GetEngine());
}

void Canvas::PlaceRoot() {
  RectTransform& rect = GetRectTransform();
  if (!IsRootCanvas()) {
    rect.ReleaseCanvasDrive();
    return;
  }
  const ScreenState& screen = GetEngine().GetScreen();
  const Vector2 pixels{static_cast<float>(screen.width), static_cast<float>(screen.height)};
  const float factor = GetScaleFactor();
  // A 1600 x 1200 screen with factor 2 gives a rectangle of 800 x 600 units, centred at (800,
  // 600).
  rect.DriveAsCanvasRoot(*this, pixels / factor);

  Transform& t = GetTransform();
  const Vector3 centre{pixels.x / 2, pixels.y / 2, t.GetPosition().z};
  // Position and scale are written only when they differ, since every UpdateCanvases pass comes
  // through here.
  if (t.GetPosition() != centre) t.SetPosition(centre);
  Transform* parent = t.GetParent();
  const Vector3 parentScale = parent ? parent->GetLossyScale() : Vector3::One();
  const Vector3 local = t.GetLocalScale();
  auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
  // Divides out the parent's scale so that the world scale equals the factor: factor 2 under a
  // parent scaled by 4 gives 0.5. A parent scale of zero leaves the factor as it is.
  const Vector3 scale{divide(factor, parentScale.x), divide(factor, parentScale.y), local.z};
  if (local != scale) t.SetLocalScale(scale);
}

void Canvas::ForceUpdateCanvases() {
  if (Engine* engine = Engine::Current()) UpdateCanvases(*engine);
}

void Canvas::Awake() { PlaceRoot(); }

void Canvas::OnEnable() {
  UiRegistry<Canvas>::Add(*this);
  // UpdateCanvases skips disabled canvases, so the screen may have changed since the last
  // placement.
  PlaceRoot();
}

void Canvas::OnDisable() { UiRegistry<Canvas>::Remove(*this); }

// Tries the nearest object first; a nested canvas that does not override sorting is passed over.
Canvas* Canvas::SortingRootOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->GetParent()) {
    Canvas* found = nullptr;
    UiRegistry<Canvas>::ForEach([&](Canvas& c) {
      if (&c.GetGameObject() == o && c.IsSortingRoot()) found = &c;
      return found == nullptr;
    });
    if (found) return found;
  }
  // Not under an enabled canvas on an active object: look at the components themselves.
  for (const GameObject* o = &object; o; o = o->GetParent())
    if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsSortingRoot()) return canvas;
  return nullptr;
}

}  // namespace tuvari
