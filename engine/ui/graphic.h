#pragma once
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/vector2.h"
#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"

namespace tuvari {

class Canvas;

// Base of everything an interface draws (images, texts, particle bursts): a
// colour, a material and whether it takes part in hit tests. The renderer
// draws GetRenderColor(), which folds in the control's transition tint, the
// graphic's own visibility and the alpha of the canvas groups above it.
class Graphic : public Component {
 public:
  // Off: pointer input passes through this graphic.
  bool raycastTarget = true;

  RectTransform& GetRectTransform();
  // The canvas the graphic is drawn and hit-tested with (nearest sorting root).
  Canvas* GetCanvas() const;

  // The graphic's own colour, alpha included.
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float GetAlpha() const { return color_.a; }
  // Replaces the alpha only.
  void SetAlpha(float alpha) { color_.a = alpha; }
  // Multiplier set by a control's colour transition (normal, pressed, disabled).
  Color GetTransitionTint() const { return transitionTint_; }
  void SetTransitionTint(Color tint) { transitionTint_ = tint; }
  // Extra 0..1 alpha a control uses to show or hide this graphic (a checkmark).
  float GetVisibilityAlpha() const { return visibilityAlpha_; }
  void SetVisibilityAlpha(float alpha) { visibilityAlpha_ = alpha; }
  // The colour to draw with, canvas-group alpha included.
  Color GetRenderColor() const;

  // The material shared with other graphics (null: the default look).
  const MaterialRef& GetSharedMaterial() const { return material_; }
  void SetSharedMaterial(MaterialRef material);
  // This graphic's own material, copied from the shared one on first use.
  const MaterialRef& GetMaterial();
  // Sets a float of the shared material, giving the graphic a material first when it has none.
  void SetMaterialFloat(const std::string& key, float value);
  // 0 when there is no material or it lacks the float.
  float GetMaterialFloat(const std::string& key) const;

  // True when pointer input at the screen point stops on this graphic: active,
  // a raycast target, not under a group that lets raycasts through, inside its
  // rectangle and inside every clipping mask above it.
  virtual bool HitTest(Vector2 screenPoint);

 private:
  RectTransformCache rect_;
  Color color_ = Color::White();
  MaterialRef material_;
  bool ownsMaterial_ = false;
  Color transitionTint_ = Color::White();
  float visibilityAlpha_ = 1;
};

}  // namespace tuvari
