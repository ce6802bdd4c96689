#include "scenes/interface_airdrop.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/earn_page.h"
#include "meta/panel.h"
#include "meta/ui_controller.h"
#include "scenes/button_feel.h"
#include "scenes/ui_kit.h"
#include "services/airdrop_enable.h"
#include "services/user_account.h"
#include "services/wallet_connect_disable.h"

namespace tuvari::InterfaceParts {
namespace {

using namespace UiKit;

constexpr float kBackdropAlpha = 0.6f;
constexpr float kSheetOpenY = 520;  // anchored y of the shown sheet, pinned to the bottom
constexpr Vector2 kSheetSize{1080, 1040};

// The objects the panel's components and buttons share.
struct AirdropParts {
  Handle<GameObject> panel;
  Handle<GameObject> earnPage;
  Handle<UIController> ui;  // its tab bar, read when used
  Handle<Image> backdrop;
  Handle<WalletConnectDisable> sheet;
  Handle<GameObject> sheetClose;
};

// The earn page hid itself to open the panel: leaving the panel goes back to the page and the tab bar.
void BackToEarnPage(const AirdropParts& parts) {
  SetPanel(parts.earnPage, true);
  if (UIController* ui = parts.ui.Get()) SetPanel(ui->_Navigation, true);
}

// Shows the wallet sheet where the last close slid and faded it, over a hidden tab bar.
void OpenSheet(const AirdropParts& parts) {
  WalletConnectDisable* sheet = parts.sheet.Get();
  if (!sheet || sheet->isClosing) return;
  if (Image* backdrop = parts.backdrop.Get()) {
    backdrop->SetAlpha(kBackdropAlpha);
    backdrop->GetGameObject().SetActive(true);
  }
  if (auto* rect = sheet->GetComponent<RectTransform>()) rect->SetAnchoredPositionY(kSheetOpenY);
  sheet->GetGameObject().SetActive(true);
  SetPanel(parts.sheetClose, true);
  if (UIController* ui = parts.ui.Get()) SetPanel(ui->_Navigation, false);
}

// The first view: what the airdrop is, the way to the sheet and the close button.
GameObject& MainPanel(Engine& engine, GameObject& card, const AirdropParts& parts) {
  AddLabel(engine, "Title", &card, "AIRDROP", 64, kTop, {0, -100}, {820, 120});
  AddLabel(engine, "AirdropHint", &card, "CONNECT YOUR WALLET TO TAKE PART IN THE AIRDROP", 44, kCentre, {0, 60},
           {780, 260});
  Button& connect =
      AddButton(engine, "AirdropConnectButton", &card, "button_on", "CONNECT WALLET", kBottom, {0, 290}, {560, 130});
  AddFeel(connect);
  connect.onClick.AddListener([parts] { OpenSheet(parts); });
  Button& close = AddButton(engine, "AirdropCloseButton", &card, "button", "CLOSE", kBottom, {0, 120}, {360, 130});
  AddFeel(close);
  close.onClick.AddListener([parts] {
    SetPanel(parts.panel, false);
    BackToEarnPage(parts);
  });
  return close.GetGameObject();
}

InputField& AddressInput(Engine& engine, GameObject& sheet) {
  // Wide enough for a whole 48-character wallet address on one line.
  GameObject& field = Node(engine, "WalletAddressInput", &sheet, kCentre, {0, 80}, {960, 130});
  AddImage(field, "panel");
  auto* input = field.AddComponent<InputField>();
  Text& typed = AddLabel(engine, "Text", &field, "", 28, kCentre, {0, 0}, {920, 110}, Alignment::MiddleLeft);
  Text& hint = AddLabel(engine, "Placeholder", &field, "PASTE YOUR WALLET ADDRESS", 36, kCentre, {0, 0}, {920, 110},
                        Alignment::MiddleLeft);
  hint.SetAlpha(0.5f);
  input->textComponent = &typed;
  input->placeholder = &hint;
  return *input;
}

// The sheet with the account form's input and submit button; returns its close button.
GameObject& WalletSheet(Engine& engine, GameObject& sheetObject, UserAccount& form) {
  AddImage(sheetObject, "panel");
  AddLabel(engine, "Title", &sheetObject, "WALLET ADDRESS", 60, kTop, {0, -110}, {820, 120});
  GameObject& check = Node(engine, "WalletCheck", &sheetObject, kTop, {420, -110}, {90, 90});
  AddImage(check, "icon_check");
  form._Check = &check;
  form._WalletAddy = &AddressInput(engine, sheetObject);
  form._SubmitBtn = &AddButton(engine, "WalletSubmitButton", &sheetObject, "button_on", "SUBMIT", kCentre, {0, -130},
                               {440, 140});
  AddFeel(*form._SubmitBtn.Get());  // no guard: the form switches it by the field's text
  Button& close = AddButton(engine, "WalletCloseButton", &sheetObject, "button", "CLOSE", kBottom, {0, 140}, {360, 130});
  AddFeel(close);
  Handle<WalletConnectDisable> sheet(sheetObject.GetComponent<WalletConnectDisable>());
  close.onClick.AddListener([sheet] {
    if (sheet) sheet->Close();
  });
  return close.GetGameObject();
}

Handle<GameObject> EarnPageObject(UIController& ui) {
  GameObject* home = ui._Home.Get();
  EarnPage* earn = home ? home->GetComponentInChildren<EarnPage>(true) : nullptr;
  return Handle<GameObject>(earn ? &earn->GetGameObject() : nullptr);
}

}  // namespace

void BuildAirdrop(Engine& engine, GameObject& uiParent, UIController& ui) {
  GameObject& card = Dialog(engine, "Airdrop", &uiParent, {900, 800});
  GameObject& panel = *card.GetParent();
  GameObject& backdrop = Fill(engine, "WalletBackdrop", &panel);
  GameObject& sheetObject = Node(engine, "WalletSheet", &panel, kBottom, {0, kSheetOpenY}, kSheetSize);
  auto* sheet = sheetObject.AddComponent<WalletConnectDisable>();
  sheet->_Bg = &AddImage(backdrop, "", Color{0, 0, 0, kBackdropAlpha});

  AirdropParts parts;
  parts.panel = &panel;
  parts.earnPage = EarnPageObject(ui);
  parts.ui = &ui;
  parts.backdrop = backdrop.GetComponent<Image>();
  parts.sheet = sheet;

  auto* form = panel.AddComponent<UserAccount>();
  parts.sheetClose = &WalletSheet(engine, sheetObject, *form);
  GameObject& close = MainPanel(engine, card, parts);
  form->submitted.Add([parts] { BackToEarnPage(parts); }, form);

  auto* opening = panel.AddComponent<AirdropEnable>();
  opening->_MainPanel = &card;
  opening->_WalletBG = &backdrop;
  opening->_WalletPanel = &sheetObject;
  opening->_Close1 = &close;
  opening->_Close2 = parts.sheetClose;
  ui._Airdrop = &Hidden(panel);
}

}  // namespace tuvari::InterfaceParts
