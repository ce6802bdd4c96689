#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector2.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_types.h"

namespace tuvari {

// A scroll view: dragging moves the content inside the viewport on the
// enabled axes. Elastic movement lets the content be pulled past its edges and
// springs it back; clamped movement stops it at the edges. After a drag the
// content keeps its speed and slows down (inertia). It runs on unscaled time,
// so it scrolls while the game clock is stopped. Switched off, it takes no
// drags (they go on to its parents) and stops moving.
class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Handle<RectTransform> content;
  // The visible area; the scroll view's own rectangle when unset.
  Handle<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds an elastic overshoot takes to settle.
  float elasticity = 0.1f;
  bool inertia = true;
  // Share of the speed kept after one second of coasting.
  float decelerationRate = 0.135f;
  // Runs with the normalised position when it changed during a frame.
  UiEvent<Vector2> onValueChanged;

  // (0, 0) shows the content's bottom-left end, (1, 1) its top-right end.
  Vector2 GetNormalizedPosition();
  void SetNormalizedPosition(Vector2 position);
  float GetHorizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float value);
  float GetVerticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float value);
  // Content speed in viewport units per second.
  Vector2 GetVelocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }
  RectTransform& GetViewRect();

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 Size() const { return max - min; }
  };
  Bounds ViewBounds();
  Bounds ContentBounds();
  Vector2 OffsetOutside(Vector2 delta);
  static float NormalizedOn(Axis axis, const Bounds& view, const Bounds& content);
  void SetNormalizedOn(Axis axis, float value);
  void MoveContentTo(Vector2 anchoredPosition);
  Vector2 Coast(Vector2 offset, float dt);

  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 velocity_;
  Vector2 previousPosition_;
  Vector2 previousNormalized_{-1, -1};
  RectTransformCache rect_;
};

}  // namespace tuvari
