/*
 * Combines the state a drawn element carries into what is drawn and what can be hit. Colour is
 * multiplied together on request from separate factors, so changing one leaves the others intact.
 * The material is held in one slot that is either shared or owned, with ownsMaterial_ telling
 * which.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace tuvari {

RectTransform& Graphic::GetRectTransform() { return rect_.Of(GetGameObject()); }

Canvas* Graphic::GetCanvas() const { return Canvas::SortingRootOf(GetGameObject()); }

Color Graphic::GetRenderColor() const {
  const Color t = transitionTint_;
  Color c{color_.r * t.r, color_.g * t.g, color_.b * t.b, color_.a * t.a};
  c.a *= visibilityAlpha_ * CanvasGroup::EffectiveAlpha(GetGameObject());
  return c;
}

void Graphic::SetSharedMaterial(MaterialRef material) {
  material_ = std::move(material);
  // Clears ownership so that the next GetMaterial clones the new material instead of handing out
  // the shared one.
  ownsMaterial_ = false;
}

const MaterialRef& Graphic::GetMaterial() {
  if (!ownsMaterial_) {
    material_ = material_ ? material_->Clone() : std::make_shared<Material>("UI");
    ownsMaterial_ = true;
  }
  return material_;
}

void Graphic::SetMaterialFloat(const std::string& key, float value) {
  // An existing material is written in place without cloning, so other graphics that hold it see
  // the change too.
  if (!material_) GetMaterial();
  material_->SetFloat(key, value);
}

float Graphic::GetMaterialFloat(const std::string& key) const { return material_ ? material_->GetFloat(key) : 0; }

bool Graphic::HitTest(Vector2 screenPoint) {
  if (!raycastTarget || !IsActiveAndEnabled()) return false;
  const GameObject& object = GetGameObject();
  if (!CanvasGroup::AllowsRaycasts(object)) return false;
  return GetRectTransform().ContainsScreenPoint(screenPoint) && RectMask2D::PassesMasks(object, screenPoint);
}

}  // namespace tuvari
