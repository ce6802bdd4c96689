#pragma once
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace tuvari {

// A push button. A click (press and release on it with the primary button,
// no drag in between) runs onClick while the button is interactable; code may
// run onClick.Invoke() at any time. onPress and onRelease are hooks for the
// pointer going down and up on the button (also only while it is interactable).
class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;
  UiEvent<const PointerEventData&> onPress;
  UiEvent<const PointerEventData&> onRelease;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace tuvari
