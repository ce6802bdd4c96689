#include <gtest/gtest.h>

#include "engine/platform/culture_info.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_raycaster.h"
#include "meta/ui_controller.h"
#include "services/eos_login.h"
#include "player/preference_keys.h"
#include "services/stand_in_online_services.h"
#include "tests/scenes/layout_inspection.h"
#include "tests/scenes/session_fixture.h"

namespace tuvari::test {
namespace {

class StoreSessionTest : public SessionTest {
 protected:
  StoreSessionTest() {
    CultureInfo::SetCurrentName("C");
    auto services = std::make_unique<StandInOnlineServices>();
    stand = services.get();
    OnlineServices::Install(std::move(services));
  }
  // The login event, the purchase fields, the installed services and the culture are shared by the
  // whole process, so whatever this test left in them would carry over into the next one.
  ~StoreSessionTest() override {
    EOSLogin::OnEOSLoginSuccess.Clear();
    UIController::currentPurchaseType = UIController::currentCatalogueID = 0;
    OnlineServices::Install(nullptr);
    CultureInfo::SetCurrentName("");
  }
  // Launch, home, and the shop tab with the store's prices on its packs.
  void OpenShop() {
    ASSERT_TRUE(LaunchHome());
    ASSERT_TRUE(Click("ShopTab"));
    ASSERT_NE(engine.Find("ShopScreen"), nullptr);
  }
  // A missing object gives a marker text instead of a null access. A wait for the title to differ
  // from "PROCESSING!" therefore also ends if the panel vanishes, and the check after it tells the
  // two apart.
  std::string TextOf(const char* name) {
    GameObject* object = engine.Find(name);
    return object ? object->GetComponent<Text>()->GetText() : "<not shown>";
  }
  bool PanelShown() { return engine.Find("StorePurchasePanel") != nullptr; }

  StandInOnlineServices* stand = nullptr;
};

TEST_F(StoreSessionTest, TheShopListsThePacksAndTheDeviceStoreTakesNoPayment) {
  OpenShop();
  EXPECT_EQ(stand->CountCalls("QueryOffers"), 1) << "the start-up login fetched the offers";
  for (auto [price, text] : {std::pair{"HelmetPack2Price", "0.99 USD"}, {"HelmetPack5Price", "1.99 USD"},
                             {"HelmetPack15Price", "4.99 USD"}, {"HelmetPack50Price", "14.99 USD"},
                             {"HelmetPack100Price", "24.99 USD"}})
    EXPECT_EQ(TextOf(price), text) << price;
  EXPECT_FALSE(PanelShown());

  ASSERT_TRUE(Click("HelmetPack5Button"));
  EXPECT_EQ(TextOf("StorePurchaseTitle"), "PROCESSING!");
  EXPECT_EQ(stand->calls.back(), "Checkout 1");
  // Only waits for the end of the processing state; the next line decides which outcome it was, so
  // a wrong one fails with its title printed.
  ASSERT_TRUE(StepUntil([this] { return TextOf("StorePurchaseTitle") != "PROCESSING!"; }, 2));
  EXPECT_EQ(TextOf("StorePurchaseTitle"), "FAILED!");
  EXPECT_NE(engine.Find("StoreFail"), nullptr);
  EXPECT_TRUE(Logged("Something went wrong while purchasing."));
  EXPECT_EQ(GameConstants::helmetsCount, 0);

  ASSERT_TRUE(Click("StorePurchaseCloseButton"));
  EXPECT_FALSE(PanelShown());
  EXPECT_NE(engine.Find("HelmetPack5Button"), nullptr);
}

TEST_F(StoreSessionTest, APaidPackIsKeptOnTheDevice) {
  stand->answers.purchasesGoThrough = true;
  OpenShop();
  ASSERT_TRUE(Click("HelmetPack15Button"));
  ASSERT_TRUE(StepUntil([this] { return TextOf("StorePurchaseTitle") == "CONGRATULATIONS!"; }, 2));
  EXPECT_NE(engine.Find("StoreSuccess"), nullptr);
  EXPECT_EQ(GameConstants::helmetsCount, 15);
  // The stored count has to match the one in memory, or the paid helmets would be gone at the next
  // launch.
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::Prefixed(PreferenceKeys::helmetsCount), 0), 15);
  EXPECT_EQ(GameConstants::GetEpicLoggedIn(), 1);
  ASSERT_TRUE(Click("StorePurchaseCloseButton"));

  // The helmets go into the next round.
  ASSERT_TRUE(Click("HomeTab"));
  ASSERT_TRUE(PlayClassic());
  EXPECT_EQ(Ui()._helmetCounterText->GetText(), "15");
}

// The outcome panel holds the screen until it is closed: the tab bar and the
// currency bar lie dimmed under its backdrop, and a tap on them changes nothing.
TEST_F(StoreSessionTest, ThePurchasePanelHoldsTheTabAndCurrencyBarsUntilItIsClosed) {
  OpenShop();
  ASSERT_TRUE(Click("HelmetPack5Button"));
  ASSERT_TRUE(StepUntil([this] { return TextOf("StorePurchaseTitle") == "FAILED!"; }, 2));
  GameObject& panel = *Ui().iapLoaderPanel;
  // Compared as text, so that a failure prints the faults found.
  EXPECT_EQ(Listed(LayoutFaults(panel)), "");
  for (const char* bar : {"HomeTab", "FeatherText"}) {
    const Vector2 at = ScreenRectOf(*engine.Find(bar)).center();
    // Something must be hit, and it must belong to the panel: an empty hit would mean that nothing
    // holds the tap back.
    GameObject* hit = UiRaycaster::RaycastTopmost(engine, at);
    EXPECT_TRUE(hit && hit->GetTransform().IsChildOf(panel.GetTransform())) << bar << " takes the tap";
  }
  TapAt(ScreenRectOf(*engine.Find("HomeTab")).center());
  engine.Step();
  EXPECT_TRUE(PanelShown());
  EXPECT_NE(engine.Find("ShopScreen"), nullptr) << "the tab stays the shop";

  ASSERT_TRUE(Click("StorePurchaseCloseButton"));
  // The same spot as before the closing. That it now opens the home tab shows that the earlier tap
  // was well aimed and was stopped by the panel.
  TapAt(ScreenRectOf(*engine.Find("HomeTab")).center());
  engine.Step();
  EXPECT_NE(engine.Find("HomeScreen"), nullptr);
}

}  // namespace
}  // namespace tuvari::test
