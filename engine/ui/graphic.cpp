#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace tuvari {

RectTransform& Graphic::GetRectTransform() { return *GetGameObject().GetOrAddComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const {
  for (GameObject* o = &GetGameObject(); o; o = o->GetParent())
    if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsSortingRoot()) return canvas;
  return nullptr;
}

Color Graphic::GetRenderColor() const {
  const Color t = transitionTint_;
  Color c{color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
  c.a *= visibilityAlpha_ * CanvasGroup::EffectiveAlpha(GetGameObject());
  return c;
}

void Graphic::SetMaterialFloat(const std::string& key, float value) {
  if (!material) material = std::make_shared<UiMaterial>();
  material->SetFloat(key, value);
}

float Graphic::GetMaterialFloat(const std::string& key, float fallback) const {
  return material ? material->GetFloat(key, fallback) : fallback;
}

UiMaterial& Graphic::MakeMaterialOwn() {
  material = material ? std::make_shared<UiMaterial>(*material) : std::make_shared<UiMaterial>();
  return *material;
}

bool Graphic::HitTest(Vector2 screenPoint) {
  if (!raycastTarget || !IsActiveAndEnabled()) return false;
  const GameObject& object = GetGameObject();
  if (!CanvasGroup::AllowsRaycasts(object)) return false;
  return GetRectTransform().ContainsScreenPoint(screenPoint) && RectMask2D::PassesMasks(object, screenPoint);
}

}  // namespace tuvari
