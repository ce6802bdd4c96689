#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"

namespace tuvari {

class Button;
class RectTransform;

// The home screen's collapsible button panel: its arrow toggles it open and
// closed with a height animation; its buttons are interactable only while it
// is open, and each opens its view in place of the home screen. The state is
// kept in the preference "DropdownStatus" (no key prefix, no flush).
class CustomDropDownPanel : public Component {
 public:
  static constexpr const char* kStatusKey = "DropdownStatus";

  // One button of the panel and the view it opens.
  struct ButtonViewWrapper {
    Handle<Button> _button;
    Handle<GameObject> _view;             // shown by the click
    Handle<GameObject> _objectToDisable;  // hidden by the click; set at start

    // Remembers the object to hide and binds the click.
    void Initialize(Handle<GameObject> objectToDisable);
    void SetInteractable(bool interactable) const;
    void ButtonClickHandler() const;
  };

  Handle<GameObject> _homePage;  // hidden when a button opens its view
  Handle<RectTransform> _content;
  float _animationTime = 0.35f;  // s
  Handle<GameObject> _arrowIcon;
  Handle<Button> _dropDownButton;
  std::vector<ButtonViewWrapper> _buttons;
  TweenHandle _actualAnimationTween;
  float _defaultContentHeight = 0;  // the open height, taken at start
  bool _dropDownStatus = true;      // open

  void RegisterButtons();
  // The arrow by the state, then the content's height to open or closed; the
  // buttons follow the state once the animation starts.
  void PlayAnimation();
  void DropDownButtonClickHandler();
  void UpdateViewState();

 protected:
  void Start() override;
  void OnDestroy() override { StoreStatus(); }

 private:
  void StoreStatus() const;
};

}  // namespace tuvari
