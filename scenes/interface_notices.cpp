/*
 * Builds the dialogs that lie over the interface and stores their panels in the UIController,
 * which is how other code reaches them. A dialog has two levels: the helpers return the inner
 * card, on which labels and buttons are placed, while the card's parent is the whole panel, which
 * is what gets hidden and stored. BuildNotices makes them below uiParent, except for the
 * orientation notice, which goes one level higher.
 */
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "meta/panel.h"
#include "meta/shutdown_message.h"
#include "meta/ui_controller.h"
#include "scenes/button_feel.h"
#include "scenes/interface_airdrop.h"
#include "scenes/interface_eggs.h"
#include "scenes/persistent_interface.h"
#include "scenes/ui_kit.h"
#include "services/device_active.h"

namespace tuvari::InterfaceParts {
namespace {

using namespace UiKit;

// Has to stay above the sorting orders of the splash and the cloud cover, or the notice would
// disappear behind them.
constexpr int kOrientationSortingOrder = 200;

// A dialog with a title, hidden; returns its card.
GameObject& TitledDialog(Engine& engine, const char* name, GameObject& uiParent, const char* title, Vector2 size) {
  GameObject& card = Dialog(engine, name, &uiParent, size);
  AddLabel(engine, "Title", &card, title, 64, kTop, {0, -100}, {size.x - 80, 120});
  // Hides the panel and not the card, so switching the panel on is enough to show the whole
  // dialog.
  Hidden(*card.GetParent());
  return card;
}

// A button that hides the panel it sits on.
void CloseButton(Engine& engine, const char* name, GameObject& card) {
  Button& close = AddButton(engine, name, &card, "button", "CLOSE", kBottom, {0, 120}, {360, 130});
  AddFeel(close);
  Handle<GameObject> panel(card.GetParent());
  close.onClick.AddListener([panel] { SetPanel(panel, false); });
}

void Shutdown(Engine& engine, GameObject& uiParent, UIController& ui) {
  GameObject& card = TitledDialog(engine, "Shutdown", uiParent, "SORRY!", {900, 800});
  Text& text = AddLabel(engine, "ShutdownText", &card, "", 44, kCentre, {0, 0}, {780, 400});
  // The component sits on the label's own object, next to the Text, which is built empty.
  text.GetGameObject().AddComponent<ShutdownMessage>();
  ui._Shutdown = card.GetParent();
}

// The prompt sits on the card: "yes" hides the whole panel, "no" the card.
void DevicePrompt(Engine& engine, GameObject& uiParent, UIController& ui) {
  GameObject& card = TitledDialog(engine, "DeviceActive", uiParent, "ANOTHER DEVICE?", {900, 800});
  AddLabel(engine, "Question", &card, "PLAY ON THIS DEVICE?", 44, kCentre, {0, 60}, {780, 200});
  // The component belongs on the card: on the panel, the object it sits on and that object's
  // parent would both be one level higher, and the two answers would hide the wrong things. The
  // handle is tested at each tap, so a tap after the component is gone does nothing.
  Handle<DeviceActive> answer(card.AddComponent<DeviceActive>());
  Button& yes = AddButton(engine, "DeviceYesButton", &card, "button", "YES", kBottom, {-200, 140}, {320, 130});
  AddFeel(yes);
  yes.onClick.AddListener([answer] {
    if (answer) answer->Yes();
  });
  Button& no = AddButton(engine, "DeviceNoButton", &card, "button_off", "NO", kBottom, {200, 140}, {320, 130});
  AddFeel(no);
  no.onClick.AddListener([answer] {
    if (answer) answer->No();
  });
  ui._DeviceActive = card.GetParent();
}

void Popup(Engine& engine, GameObject& uiParent, UIController& ui) {
  // Dialog is used directly, not TitledDialog, because the title label has to be kept for the
  // controller to write. That is why this function hides the panel itself at its end.
  GameObject& card = Dialog(engine, "GenericPopup", &uiParent, {900, 700});
  ui._GenericPopupTitle = &AddLabel(engine, "PopupTitle", &card, "", 64, kTop, {0, -100}, {820, 120});
  ui._GenericPopupDescription = &AddLabel(engine, "PopupDescription", &card, "", 40, kCentre, {0, 20}, {780, 300});
  CloseButton(engine, "PopupCloseButton", card);
  ui._GenericPopup = &Hidden(*card.GetParent());
}

void ShareReward(Engine& engine, GameObject& uiParent, UIController& ui) {
  GameObject& card = TitledDialog(engine, "ShareRewardPanel", uiParent, "THANKS FOR SHARING!", {900, 700});
  AddLabel(engine, "Reward", &card, "+2 <sprite=3> HELMETS", 56, kCentre, {0, 20}, {780, 160});
  // Closing goes through the UIController and not straight to SetPanel as in CloseButton, so that
  // DisableShareRewardPanel runs.
  Handle<UIController> switchboard(&ui);
  Button& close = AddButton(engine, "ShareRewardCloseButton", &card, "button", "GREAT", kBottom, {0, 120}, {360, 130});
  AddFeel(close, {.click = false});  // the notice's close plays the click
  close.onClick.AddListener([switchboard] {
    if (switchboard) switchboard->DisableShareRewardPanel();
  });
  ui.shareRewardPanel = card.GetParent();
}

void Windows(Engine& engine, GameObject& uiParent, UIController& ui) {
  BuildStreakScreens(engine, uiParent, ui);
  BuildEggRewardScreens(engine, uiParent, ui);
  BuildAirdrop(engine, uiParent, ui);
  // Has no button, so the player cannot close it; the code that shows it has to hide it again.
  GameObject& processing = TitledDialog(engine, "Processing", uiParent, "PROCESSING!", {700, 400});
  ui._Processing = processing.GetParent();
}

void Orientation(Engine& engine, GameObject& uiParent, UIController& ui) {
  GameObject& card = TitledDialog(engine, "OrientationWrong", uiParent, "ROTATE YOUR PHONE", {900, 500});
  AddLabel(engine, "Hint", &card, "THIS GAME PLAYS UPRIGHT", 44, kCentre, {0, -20}, {780, 120});
  // Over the splash and the cloud cover as well.
  auto* layer = card.GetParent()->AddComponent<Canvas>();
  // A nested canvas normally follows its parent's sorting; without this flag the sortingOrder
  // below would have no effect.
  layer->overrideSorting = true;
  layer->sortingOrder = kOrientationSortingOrder;
  ui._OrientationWrong = card.GetParent();
}

}  // namespace

// The parent of uiParent is dereferenced without a test, so uiParent must not be the topmost
// object.
void BuildNotices(Engine& engine, GameObject& uiParent, UIController& ui) {
  Windows(engine, uiParent, ui);
  ShareReward(engine, uiParent, ui);
  Popup(engine, uiParent, ui);
  DevicePrompt(engine, uiParent, ui);
  Shutdown(engine, uiParent, ui);
  // Beside the interface root, which stays off until the splash ends: the notice also covers the launch.
  Orientation(engine, *uiParent.GetParent(), ui);
}

}  // namespace tuvari::InterfaceParts
