/*
 * Plays a button's press feel with one scale tween and keeps a drag from counting as a click,
 * handing the pointer events on to the parents. A press clears the drag flag, a drag that moves
 * sets it, and the release reads it to choose between an instant and a tweened return.
 */
#include "foundation/button_visuals.h"

#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/execute_events.h"

namespace tuvari {
namespace {

// Sends the event on from the button's parent upwards, to the first handler there.
void PassOn(const Component& self, UiEventKind kind, PointerEventData& data) {
  if (GameObject* parent = self.GetGameObject().GetParent()) ExecuteEvents::ExecuteHierarchy(parent, kind, data);
}

}  // namespace

void ButtonVisuals::Awake() {
  restScale_ = customInitScale.x > 0 ? customInitScale : GetTransform().GetLocalScale();
}

void ButtonVisuals::OnPointerDown(PointerEventData& data) {
  dragging_ = false;
  ScaleTo(pressedScale);
  PassOn(*this, UiEventKind::PointerDown, data);
}

void ButtonVisuals::OnPointerUp(PointerEventData& data) {
  if (dragging_) {
    // After a drag the scale snaps back. The press tween may still be running and would overwrite
    // the rest scale on its next step, so it is killed first.
    scaleTween_.Kill();
    GetTransform().SetLocalScale(restScale_);
  } else {
    ScaleTo(restScale_);
  }
  PassOn(*this, UiEventKind::PointerUp, data);
}

void ButtonVisuals::OnBeginDrag(PointerEventData& data) { PassOn(*this, UiEventKind::BeginDrag, data); }

void ButtonVisuals::OnDrag(PointerEventData& data) {
  if (data.delta.Magnitude() > 0) {
    dragging_ = true;
    SwitchOffForDrag();
  }
  PassOn(*this, UiEventKind::Drag, data);
}

void ButtonVisuals::OnEndDrag(PointerEventData& data) {
  // Only what the drag switched off: a button its screen holds off stays off.
  if (switchedOffByDrag_)
    if (auto* button = GetComponent<Button>()) button->interactable = true;
  switchedOffByDrag_ = false;
  PassOn(*this, UiEventKind::EndDrag, data);
}

void ButtonVisuals::ScaleTo(Vector3 scale) {
  // Only one tween may drive the scale, so a quick release replaces an unfinished press.
  scaleTween_.Kill();
  scaleTween_ = Tweens::Scale(GetTransform(), scale, animationDuration).SetEase(Ease::OutSine);
}

void ButtonVisuals::SwitchOffForDrag() {
  auto* button = GetComponent<Button>();
  // Later drag events stop here, because the first one already switched the button off.
  if (!button || !button->interactable) return;
  button->interactable = false;
  switchedOffByDrag_ = true;
}

}  // namespace tuvari
