/*
 * Runs the collapsible button panel: the stored state is read at start, each toggle flips and
 * stores it, and one animation routine brings arrow, height and buttons in line with it. A
 * button's click shows its own view and hides the home page.
 */
#include "meta/custom_drop_down_panel.h"

#include "engine/core/game_object.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "meta/panel.h"

namespace tuvari {

void CustomDropDownPanel::ButtonViewWrapper::Initialize(Handle<GameObject> objectToDisable) {
  _objectToDisable = objectToDisable;
  if (Button* button = _button.Get()) {
    // The click works on a copy, so it does not depend on where the wrapper sits in its vector.
    // The object to hide must therefore be set before this line; later changes to the wrapper do
    // not reach the click.
    const ButtonViewWrapper self = *this;
    button->onClick.AddListener([self] { self.ButtonClickHandler(); }, button);
  }
}

void CustomDropDownPanel::ButtonViewWrapper::SetInteractable(bool interactable) const {
  if (Button* button = _button.Get()) button->interactable = interactable;
}

void CustomDropDownPanel::ButtonViewWrapper::ButtonClickHandler() const {
  SetPanel(_view, true);
  SetPanel(_objectToDisable, false);
}

void CustomDropDownPanel::Start() {
  _dropDownStatus = PlayerPrefs::GetInt(kStatusKey, 1) == 1;
  // Must be read before the first animation, which may shrink the content to 0; read later, the
  // collapsed height could be taken for the open one.
  if (RectTransform* content = _content.Get()) _defaultContentHeight = content->GetSizeDelta().y;
  if (Button* toggle = _dropDownButton.Get())
    toggle->onClick.AddListener(this, &CustomDropDownPanel::DropDownButtonClickHandler);
  RegisterButtons();
  PlayAnimation();
}

void CustomDropDownPanel::RegisterButtons() {
  for (ButtonViewWrapper& wrapper : _buttons) wrapper.Initialize(_homePage);
}

// Stored at every toggle as well as when the panel goes: the panel lives as
// long as the game, and the store's last flush at quit comes before that.
void CustomDropDownPanel::DropDownButtonClickHandler() {
  // Flipped first, since storing and animating both read the new state.
  _dropDownStatus = !_dropDownStatus;
  StoreStatus();
  PlayAnimation();
}

void CustomDropDownPanel::PlayAnimation() {
  if (GameObject* arrow = _arrowIcon.Get()) {
    Vector3 scale = arrow->GetTransform().GetLocalScale();
    scale.y = _dropDownStatus ? -1.0f : 1.0f;
    arrow->GetTransform().SetLocalScale(scale);
  }
  // Ends a running animation, so a quick second toggle does not leave two tweens pulling at the
  // same height.
  _actualAnimationTween.Kill();
  RectTransform* content = _content.Get();
  if (!content) return;
  const Vector2 to{content->GetSizeDelta().x, _dropDownStatus ? _defaultContentHeight : 0.0f};
  Handle<CustomDropDownPanel> self(this);
  _actualAnimationTween = Tweens::SizeDelta(*content, to, _animationTime).OnStart([self] {
    if (self) self->UpdateViewState();
  });
}

void CustomDropDownPanel::UpdateViewState() {
  for (const ButtonViewWrapper& wrapper : _buttons) wrapper.SetInteractable(_dropDownStatus);
}

void CustomDropDownPanel::StoreStatus() const { PlayerPrefs::SetInt(kStatusKey, _dropDownStatus ? 1 : 0); }

}  // namespace tuvari
