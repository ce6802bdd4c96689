#pragma once
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_handlers.h"

namespace tuvari {

class Graphic;

// Base of the controls that take pointer input (buttons, toggles, sliders,
// input fields): the interactable switch and the colour transition of the
// target graphic (normal, pressed, disabled). A control is interactable when
// its switch is on, it is active and enabled, and no canvas group above it
// turns interaction off. A control that is not interactable still takes the
// events that reach it (it blocks what lies below) but does nothing with them.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class Transition { None, ColorTint };
  struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    float colorMultiplier = 1;
  };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // The graphic that shows the transition; the object's own graphic when unset.
  Handle<Graphic> targetGraphic;
  Graphic* GetTargetGraphic() const;

  bool IsInteractable() const;
  // Held down by a pointer that has not been released.
  bool IsPressed() const { return pressed_; }
  // The tint the target graphic currently shows.
  Color CurrentTint() const;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

 protected:
  void OnEnable() override { ApplyTransition(); }
  void OnDisable() override;
  void LateUpdate() override { ApplyTransition(); }
  void ApplyTransition();

 private:
  bool pressed_ = false;
};

}  // namespace tuvari
