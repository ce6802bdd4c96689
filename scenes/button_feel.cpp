/*
 * Turns the chosen options into components on the button's own object and hands the same button
 * back for chaining.
 */
#include "scenes/button_feel.h"

#include "engine/ui/button.h"
#include "foundation/button_click_sound.h"
#include "foundation/button_spam.h"
#include "foundation/button_visuals.h"

namespace tuvari {

Button& AddFeel(Button& button, const ButtonFeel& feel) {
  GameObject& object = button.GetGameObject();
  if (feel.click) object.AddComponent<ButtonClickSound>()->_AnalyticEvent = feel.event;
  if (feel.press) object.AddComponent<ButtonVisuals>();
  // Zero or less adds no guard; kClaim gives a delay of 1 second.
  if (feel.guard > 0) {
    auto* guard = object.AddComponent<ButtonSpam>();
    guard->isEndOfFrame = false;
    guard->_DelayTime = feel.guard;
  }
  return button;
}

}  // namespace tuvari
