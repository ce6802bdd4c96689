#pragma once
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/vector2.h"
#include "engine/ui/ui_material.h"

namespace tuvari {

class Canvas;
class RectTransform;

// Base of everything an interface draws (images, texts, particle bursts): a
// colour, a material and whether it takes part in hit tests. The renderer
// draws GetRenderColor(), which folds in the control's transition tint, the
// graphic's own visibility and the alpha of the canvas groups above it.
class Graphic : public Component {
 public:
  Color color = Color::White();
  // Off: pointer input passes through this graphic.
  bool raycastTarget = true;
  // Null draws the default look.
  UiMaterialRef material;

  RectTransform& GetRectTransform();
  // The canvas the graphic is drawn and hit-tested with (nearest sorting root).
  Canvas* GetCanvas() const;

  float GetAlpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
  // Multiplier set by a control's colour transition (normal, pressed, disabled).
  Color GetTransitionTint() const { return transitionTint_; }
  void SetTransitionTint(Color tint) { transitionTint_ = tint; }
  // Extra 0..1 alpha a control uses to show or hide this graphic (a checkmark).
  float GetVisibilityAlpha() const { return visibilityAlpha_; }
  void SetVisibilityAlpha(float alpha) { visibilityAlpha_ = alpha; }
  // The colour to draw with, canvas-group alpha included.
  Color GetRenderColor() const;

  // Sets a float of the material, giving the graphic a material first when it has none.
  void SetMaterialFloat(const std::string& key, float value);
  float GetMaterialFloat(const std::string& key, float fallback = 0) const;
  // Replaces a shared material by the graphic's own copy and returns it.
  UiMaterial& MakeMaterialOwn();

  // True when pointer input at the screen point stops on this graphic: active,
  // a raycast target, not under a group that lets raycasts through, inside its
  // rectangle and inside every clipping mask above it.
  virtual bool HitTest(Vector2 screenPoint);

 private:
  Color transitionTint_ = Color::White();
  float visibilityAlpha_ = 1;
};

}  // namespace tuvari
