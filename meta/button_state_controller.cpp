/*
 * Shows a level button's state and number, and leaves the reaction to a press to the page that
 * owns it.
 */
#include "meta/button_state_controller.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/map_controller.h"

namespace tuvari {

void ButtonStateController::SetState(ButtonState value) {
  state = value;
  if (GameObject* mark = tick.Get()) mark->SetActive(value == ButtonState::Completed);
  if (Image* image = buttonImage.Get()) image->SetSprite(value == ButtonState::Current ? current : normal);
}

void ButtonStateController::UpdateLevelText() {
  if (Text* text = levelText.Get()) text->SetText(std::to_string(levelNumber));
}

void ButtonStateController::OnButtonClicked() {
  // Passes itself, so the page can tell which button was pressed; without a page the press does
  // nothing.
  if (MapController* page = myParent.Get()) page->OnButtonClicked(*this);
}

}  // namespace tuvari
