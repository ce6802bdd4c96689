/*
 * Runs the helmet shop against scripted online services: a login fetches the offers, the offers
 * fill in prices and catalogue indexes, a press starts a checkout, and its outcome drives the
 * loader panel and the helmet count. The switchboard sits in the middle, listening to the login
 * and remembering the button being paid for. Tests set the scripted answers first and then step
 * the engine, because logins and purchases answer some frames later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/culture_info.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/meta_hooks.h"
#include "meta/panel.h"
#include "meta/shop_iap_button.h"
#include "meta/ui_controller.h"
#include "services/eos_login.h"
#include "services/stand_in_online_services.h"
#include "tests/meta/meta_fixture.h"

namespace tuvari::test {
namespace {

using IAPType = ShopIAPButton::IAPType;

// A switchboard with its purchase panel and shop buttons for the packs of
// the device catalogue, the online-services stand-in and the login object.
class StorePanelTest : public MetaTest {
 protected:
  void SetUp() override {
    // Fixes the number format, so that prices read "2.5" on any machine.
    CultureInfo::SetCurrentName("C");
    auto services = std::make_unique<StandInOnlineServices>();
    // Taken before the move, since ownership then passes to the installed services. The pointer is
    // good until TearDown replaces them.
    stand = services.get();
    OnlineServices::Install(std::move(services));
    engine.Build([&] {
      GameObject* root = engine.CreateObject("Switchboard");
      ui = root->AddComponent<UIController>();
      for (auto [field, name] : {std::pair{&ui->iapLoaderPanel, "Panel"}, {&ui->iapLoaderImage, "Busy"},
                                 {&ui->iapSuccess, "Success"}, {&ui->iapFail, "Fail"}}) {
        GameObject* panel = engine.CreateObject(name, root);
        panel->SetActive(false);
        *field = panel;
      }
      ui->iapTitle = CreateUiObject(engine, "Title", root).AddComponent<Text>();
      ui->_helmetCounterText = CreateUiObject(engine, "HelmetCount", root).AddComponent<Text>();
      for (auto [type, offer] : {std::pair{IAPType::Packof2, "helmets_pack_2"}, {IAPType::Packof5, "helmets_pack_5"},
                                 {IAPType::Packof15, "helmets_pack_15"}, {IAPType::Packof50, "helmets_pack_50"},
                                 {IAPType::Packof100, "helmets_pack_100"}})
        AddButton(root, type, offer);
      login = engine.CreateObject("EOS")->AddComponent<EOSLogin>();
      ui->eOSLogin = login;
    });
    MetaHooks::Install();
  }
  void TearDown() override {
    MetaHooks::Reset();
    // The event and the purchase ids are static and outlive the fixture object, so a listener or a
    // pack left here would leak into the next test.
    EOSLogin::OnEOSLoginSuccess.Clear();
    UIController::currentPurchaseType = UIController::currentCatalogueID = 0;
    OnlineServices::Install(nullptr);
    CultureInfo::SetCurrentName("");
  }

  ShopIAPButton* AddButton(GameObject* root, IAPType type, const std::string& offer) {
    GameObject& object = CreateUiObject(engine, "Pack " + offer, root);
    auto* button = object.AddComponent<ShopIAPButton>();
    button->iapType = type;
    button->epicOfferID = offer;
    // Together with the "..." price this marks a button that no offer has reached yet; tests look
    // for both to see that a button was skipped.
    button->catalogueID = -1;
    button->Price = CreateUiObject(engine, "Price", &object).AddComponent<Text>();
    button->Price->SetText("...");
    ui->allShopIAPButtons.push_back(button);
    return button;
  }
  ShopIAPButton& Button(size_t i) { return *ui->allShopIAPButtons[i]; }
  // The start-up login: persistent and connect logins, then the offer query.
  void LogIn() { engine.StepFrames(6); }
  static bool Shown(const Handle<GameObject>& panel) { return panel && panel->ActiveSelf(); }
  // The panel's state as title, busy indicator, success and failure pictures.
  std::string PanelState() {
    // A hidden panel masks its children, so a success picture switched on inside it does not show
    // up in this text.
    if (!Shown(ui->iapLoaderPanel)) return "hidden";
    return ui->iapTitle->GetText() + (Shown(ui->iapLoaderImage) ? " busy" : "") +
           (Shown(ui->iapSuccess) ? " success" : "") + (Shown(ui->iapFail) ? " fail" : "");
  }

  StandInOnlineServices* stand = nullptr;
  UIController* ui = nullptr;
  EOSLogin* login = nullptr;
};

TEST_F(StorePanelTest, TheLoginFillsEveryButtonWithItsOffersPriceAndIndex) {
  // Entries hold index, offer id, currency and price in hundredths, so 250 reads "2.5 USD". They
  // are out of button order to show that the id makes the match: helmets_pack_5 gives index 7 to
  // the second button. The gem bundle belongs to no button and is passed over.
  stand->answers.catalogue = {{7, "helmets_pack_5", "USD", 250},
                              {3, "helmets_pack_2", "EUR", 100},
                              {9, "gem_bundle", "USD", 999},
                              {4, "helmets_pack_100", "USD", 2499}};
  LogIn();
  EXPECT_EQ(GameConstants::GetEpicLoggedIn(), 1);
  EXPECT_EQ(ui->eos_StoreManager, stand->GetOrCreateStoreManager());
  EXPECT_TRUE(Logged("Offers: 4"));
  struct Expect {
    const char* price;
    int index;
  } expected[] = {{"1 EUR", 3}, {"2.5 USD", 7}, {"...", -1}, {"...", -1}, {"24.99 USD", 4}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(Button(i).Price->GetText(), expected[i].price) << i;
    EXPECT_EQ(Button(i).catalogueID, expected[i].index) << i;
  }
}

TEST_F(StorePanelTest, OnlyTheFirstButtonOfAnOfferGetsItsPrice) {
  // Same offer id under a different pack type: the match goes by the id and stops at the first
  // button, so this one keeps its placeholders.
  ShopIAPButton* second = AddButton(&ui->GetGameObject(), IAPType::Packof15, "helmets_pack_2");
  // Opened by hand so that the offers have something to close.
  ui->iapLoaderPanel->SetActive(true);
  ui->SetupIAPInfo({{5, "helmets_pack_2", "USD", 199}});
  EXPECT_EQ(Button(0).Price->GetText(), "1.99 USD");
  EXPECT_EQ(Button(0).catalogueID, 5);
  EXPECT_EQ(second->Price->GetText(), "...");
  EXPECT_EQ(second->catalogueID, -1);
  EXPECT_EQ(PanelState(), "hidden") << "the offers close the panel";

  CultureInfo::SetCurrentName("de_DE");
  ui->SetupIAPInfo({{5, "helmets_pack_2", "EUR", 250}});
  EXPECT_EQ(Button(0).Price->GetText(), "2,5 EUR") << "in the player's number form";
}

TEST_F(StorePanelTest, APressBeforeAnyLoginStartsTheLoginAndNoCheckout) {
  // The start-up login never gets through: the player presses first.
  stand->answers.persistentLogin = EosResult::NoConnection;
  stand->answers.accountPortalLogin = EosResult::NoConnection;
  stand->answers.connectLogins = {EosResult::NoConnection, EosResult::NoConnection, EosResult::NoConnection};
  LogIn();
  // The start-up login has already counted its own attempts, so the press is measured against this
  // number.
  const int loginsBefore = stand->CountCalls("PersistentLogin");
  Button(1).IAPFunction();
  EXPECT_EQ(PanelState(), "LOADING! busy");
  EXPECT_EQ(stand->CountCalls("PersistentLogin"), loginsBefore + 1);
  engine.StepFrames(6);
  EXPECT_EQ(stand->CountCalls("Checkout"), 0);
  EXPECT_EQ(PanelState(), "LOADING! busy") << "a login that never succeeds leaves it open";
  EXPECT_EQ(UIController::currentPurchaseType, 0) << "the press is not remembered";

  // Once a login gets through, its offers close the panel; the next press checks out.
  stand->answers.persistentLogin = EosResult::Success;
  // With the queued failures gone, the login started by the next press gets through. That press
  // still buys nothing, because the panel closes on the offers and no pack was remembered.
  stand->answers.connectLogins.clear();
  Button(1).IAPFunction();
  engine.StepFrames(6);
  EXPECT_EQ(PanelState(), "hidden");
  EXPECT_EQ(stand->CountCalls("Checkout"), 0);
  Button(1).IAPFunction();
  EXPECT_EQ(PanelState(), "PROCESSING! busy");
  // No frame is stepped after the press, so the checkout has to be requested within the press
  // itself.
  EXPECT_EQ(stand->calls.back(), "Checkout 1");
}

TEST_F(StorePanelTest, ALoginFlagFromAnEarlierRunWithoutThisRunsStoreLogsInAgain) {
  // The saved flag says logged in while the store manager is still null. A press has to look at
  // both, or it would try a checkout with no store behind it.
  GameConstants::SetEpicLoggedIn();
  stand->answers.persistentLogin = stand->answers.accountPortalLogin = EosResult::NoConnection;
  stand->answers.connectLogins = {EosResult::NoConnection};
  LogIn();
  ASSERT_EQ(ui->eos_StoreManager, nullptr);
  Button(0).IAPFunction();
  EXPECT_EQ(PanelState(), "LOADING! busy");
  EXPECT_EQ(stand->CountCalls("Checkout"), 0);
}

struct PurchaseCase {
  const char* name;
  IAPType type;
  bool paid;
  int helmets;
  const char* panel;
};

class PurchaseResultTest : public StorePanelTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchaseResultTest, ThePanelShowsTheOutcomeAndOnlyAPaidPackGrantsItsHelmets) {
  const PurchaseCase& c = GetParam();
  // Starting from 1 shows that a pack is added to the count and does not replace it: the pack of
  // 100 gives 101, and the refused purchase leaves 1.
  GameConstants::UpdateHelmetCount(1);
  stand->answers.purchasesGoThrough = c.paid;
  LogIn();
  ShopIAPButton* button = nullptr;
  for (const Handle<ShopIAPButton>& b : ui->allShopIAPButtons)
    if (b->iapType == c.type) button = b.Get();
  ASSERT_NE(button, nullptr);
  button->IAPFunction();
  // Held from the press until the outcome arrives, so it has to be read before the frames are
  // stepped; afterwards it is null again.
  EXPECT_EQ(ui->currentPurchaseButton, button);
  engine.StepFrames(2);
  EXPECT_EQ(PanelState(), c.panel);
  EXPECT_EQ(GameConstants::helmetsCount, 1 + c.helmets);
  EXPECT_EQ(Pref(PreferenceKeys::helmetsCount, 0), 1 + c.helmets);
  EXPECT_EQ(ui->_helmetCounterText->GetText(), std::to_string(1 + c.helmets));
  EXPECT_EQ(Logged("Something went wrong while purchasing."), !c.paid);
  EXPECT_EQ(ui->currentPurchaseButton, nullptr);

  // The panel stays until closed.
  engine.StepFrames(30);
  EXPECT_EQ(PanelState(), c.panel);
  ui->DisableIAPPanel();
  EXPECT_EQ(PanelState(), "hidden");
}

INSTANTIATE_TEST_SUITE_P(
    Packs, PurchaseResultTest,
    ::testing::Values(PurchaseCase{"Pack2", IAPType::Packof2, true, 2, "CONGRATULATIONS! success"},
                      PurchaseCase{"Pack5", IAPType::Packof5, true, 5, "CONGRATULATIONS! success"},
                      PurchaseCase{"Pack15", IAPType::Packof15, true, 15, "CONGRATULATIONS! success"},
                      PurchaseCase{"Pack50", IAPType::Packof50, true, 50, "CONGRATULATIONS! success"},
                      PurchaseCase{"Pack100", IAPType::Packof100, true, 100, "CONGRATULATIONS! success"},
                      PurchaseCase{"Refused", IAPType::Packof100, false, 0, "FAILED! fail"}),
    [](const auto& info) { return info.param.name; });

TEST_F(StorePanelTest, ASuccessOutsideThePacksGrantsNothing) {
  ui->SimulatePurchaseOnEditor();
  EXPECT_EQ(GameConstants::helmetsCount, 0) << "no checkout yet";
  // An id that matches no pack. The success picture is still switched on, but no helmets are
  // granted; with the id of the 15 pack, the same call grants 15.
  UIController::currentPurchaseType = 9;
  ui->SimulatePurchaseOnEditor();
  EXPECT_EQ(GameConstants::helmetsCount, 0);
  EXPECT_EQ(PanelState(), "hidden") << "the result does not open the panel";
  EXPECT_TRUE(Shown(ui->iapSuccess));
  UIController::currentPurchaseType = static_cast<int>(IAPType::Packof15);
  ui->SimulatePurchaseOnEditor();
  EXPECT_EQ(GameConstants::helmetsCount, 15);
}

TEST_F(StorePanelTest, ADisabledSwitchboardHearsNoStoreEvents) {
  ui->SetEnabled(false);
  LogIn();
  EXPECT_EQ(ui->eos_StoreManager, nullptr);
  EXPECT_EQ(GameConstants::GetEpicLoggedIn(), 0);
  EXPECT_EQ(Button(0).Price->GetText(), "...");
  ui->SetEnabled(true);
  // The login that finished while the switchboard was disabled is not delivered afterwards, so a
  // second one is needed to set the flag and fill the prices.
  login->Login();
  engine.StepFrames(6);
  EXPECT_EQ(GameConstants::GetEpicLoggedIn(), 1);
  EXPECT_EQ(Button(0).Price->GetText(), "0.99 USD");
}

}  // namespace
}  // namespace tuvari::test
