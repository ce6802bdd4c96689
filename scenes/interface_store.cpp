/*
 * Lays out the shop's helmet packs and the panel for a purchase's progress and outcome. BuildStore
 * walks kPacks from top to bottom, and PackButton turns each entry into a row whose ShopIAPButton
 * receives the press. BuildStorePurchasePanel builds no packs: it hands its loader, success and
 * fail objects to the same UIController, which also takes the close press. Both roots start
 * hidden.
 */
#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/shop_iap_button.h"
#include "meta/ui_controller.h"
#include "scenes/button_feel.h"
#include "scenes/persistent_interface.h"
#include "scenes/ui_kit.h"

namespace tuvari::InterfaceParts {
namespace {

using namespace UiKit;

constexpr Vector2 kPackSize{860, 190};
constexpr float kFirstPackY = 380;
// The five rows centre on y 380, 160, -60, -280 and -500; being 190 tall, they leave 30 units
// between neighbours.
constexpr float kPackStep = 220;

struct Pack {
  ShopIAPButton::IAPType type;
  int helmets;
  const char* offerId;  // the store catalogue's offer
};

// The count is only what the row shows, while the type and offer id go to ShopIAPButton, so the
// three must agree in each entry. A size larger than the list would still compile and leave a
// zeroed entry with a null offer id.
constexpr std::array<Pack, 5> kPacks{{
    {ShopIAPButton::IAPType::Packof2, 2, "helmets_pack_2"},
    {ShopIAPButton::IAPType::Packof5, 5, "helmets_pack_5"},
    {ShopIAPButton::IAPType::Packof15, 15, "helmets_pack_15"},
    {ShopIAPButton::IAPType::Packof50, 50, "helmets_pack_50"},
    {ShopIAPButton::IAPType::Packof100, 100, "helmets_pack_100"},
}};

// A pack's button: its picture, how many helmets, and the price once the store has listed it.
ShopIAPButton& PackButton(Engine& engine, GameObject& screen, const Pack& pack, float y) {
  const std::string name = "HelmetPack" + std::to_string(pack.helmets);
  Button& button = AddButton(engine, name + "Button", &screen, "button", "", kCentre, {0, y}, kPackSize);
  AddFeel(button, {.click = false, .guard = ButtonGuard::kPurchase});  // the pack's press plays the click
  GameObject& element = button.GetGameObject();
  auto* shop = element.AddComponent<ShopIAPButton>();
  shop->iapType = pack.type;
  shop->epicOfferID = pack.offerId;
  shop->button = &button;
  shop->IAPImage = &AddImage(Node(engine, "Picture", &element, {0, 0.5f}, {110, 0}, {150, 150}), "icon_helmet");
  AddLabel(engine, "Helmets", &element, std::to_string(pack.helmets) + " HELMETS", 52, {0, 0.5f}, {400, 0},
           {420, 120}, Alignment::MiddleLeft)
      .SetColor(Color::White());
  // One line for the store's prices with their currency ("24.99 USD").
  Text& price = AddLabel(engine, name + "Price", &element, "...", 46, {1, 0.5f}, {-150, 0}, {260, 120});
  price.SetColor(Color::White());
  shop->Price = &price;
  // The press goes through a handle checked at click time, so it does nothing once the component
  // is gone.
  Handle<ShopIAPButton> handle(shop);
  button.onClick.AddListener([handle] {
    if (handle) handle->IAPFunction();
  });
  return *shop;
}

}  // namespace

void BuildStorePurchasePanel(Engine& engine, GameObject& uiParent, UIController& ui) {
  GameObject& card = Dialog(engine, "StorePurchasePanel", &uiParent, {860, 760});
  // Dialog returns the card; the switchboard gets its parent, so hiding the panel takes the whole
  // dialog with it.
  ui.iapLoaderPanel = &Hidden(*card.GetParent());
  ui.iapTitle = &AddLabel(engine, "StorePurchaseTitle", &card, "", 64, kTop, {0, -100}, {780, 120});
  GameObject& busy = Node(engine, "StoreBusy", &card, kCentre, {0, 40}, {200, 200});
  AddImage(busy, "icon_arrow");
  ui.iapLoaderImage = &busy;
  // The tick and the cross share the busy arrow's place at (0, 40), so both start hidden and leave
  // the arrow alone there.
  GameObject& success = Hidden(Node(engine, "StoreSuccess", &card, kCentre, {0, 40}, {220, 220}));
  AddImage(success, "icon_check");
  ui.iapSuccess = &success;
  GameObject& fail = Hidden(Node(engine, "StoreFail", &card, kCentre, {0, 40}, {220, 220}));
  AddImage(fail, "icon_close");
  ui.iapFail = &fail;
  Handle<UIController> switchboard(&ui);
  Button& close = AddButton(engine, "StorePurchaseCloseButton", &card, "button", "CLOSE", kBottom, {0, 120}, {360, 130});
  AddFeel(close, {.click = false});  // the panel's close plays the click
  close.onClick.AddListener([switchboard] {
    if (switchboard) switchboard->DisableIAPPanel();
  });
}

void BuildStore(Engine& engine, GameObject& home, UIController& ui) {
  GameObject& screen = Hidden(Fill(engine, "ShopScreen", &home));
  AddLabel(engine, "Title", &screen, "SHOP", 72, kTop, {0, -330}, {900, 120});
  AddLabel(engine, "Subtitle", &screen, "HELMETS TAKE ONE PIPE HIT FOR YOU", 38, kTop, {0, -430}, {900, 80});
  float y = kFirstPackY;
  for (const Pack& pack : kPacks) {
    // Appended in kPacks order, smallest pack first; a second build would add the rows again.
    ui.allShopIAPButtons.push_back(&PackButton(engine, screen, pack, y));
    y -= kPackStep;
  }
}

}  // namespace tuvari::InterfaceParts
