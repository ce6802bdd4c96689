#pragma once
#include "engine/core/component.h"
#include "engine/core/vector3.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_handlers.h"

namespace tuvari {

// The press feel of a button: it shrinks to pressedScale while held and
// grows back on release. A drag switches the button off (no click) until the
// drag ends; a button that was off already stays off. Every press, release
// and drag event also goes on to the parents, so a scroll view around the
// button still scrolls.
class ButtonVisuals : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
 public:
  Vector3 pressedScale{0.9f, 0.9f, 0.9f};
  // Used as the rest scale when its x is above 0; else the scale at creation.
  Vector3 customInitScale;
  // Seconds of each scale tween.
  float animationDuration = 0.1f;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

  Vector3 RestScale() const { return restScale_; }
  bool IsDragging() const { return dragging_; }

 protected:
  void Awake() override;

 private:
  void ScaleTo(Vector3 scale);
  void SwitchOffForDrag();

  Vector3 restScale_ = Vector3::One();
  bool dragging_ = false;
  bool switchedOffByDrag_ = false;
  Tween scaleTween_;
};

}  // namespace tuvari
