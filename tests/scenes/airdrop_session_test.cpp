#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "meta/earn_page.h"
#include "services/messenger_only_objects.h"
#include "services/ton_connect_handler.h"
#include "services/ton_ui_manager.h"
#include "tests/meta/stored_profile.h"
#include "tests/scenes/session_fixture.h"

namespace tuvari::test {
namespace {

constexpr const char* kAddress = "EQBvW8Z5huBkMJYdnfAEM5JqTNkuWX3diqYENkWsIL0XggGG";

// From launch to the airdrop panel, opened by the earn page's wallet row.
class AirdropSessionTest : public SessionTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LaunchHome());
    UnlockEarnTab();
    App::m_PlayerProfile->_EarnTut = true;
    ASSERT_TRUE(Click("EarnTab"));
    ASSERT_TRUE(Click("WalletButton"));
  }

  bool TabBarShown() { return Shown(Ui()._Navigation); }
  EarnPage& Page() { return *engine.FindObjectOfType<EarnPage>(true); }
  // The panel as each opening leaves it: the main view with its close button, no wallet sheet.
  void ExpectResetPanel(const char* when) {
    EXPECT_TRUE(Shown(Ui()._Airdrop)) << when;
    EXPECT_TRUE(engine.Find("AirdropConnectButton")) << when;
    EXPECT_TRUE(engine.Find("AirdropCloseButton")) << when;
    EXPECT_FALSE(engine.Find("WalletBackdrop")) << when;
    EXPECT_FALSE(engine.Find("WalletSheet")) << when;
    EXPECT_FALSE(engine.Find("WalletCloseButton")) << when;
    EXPECT_FALSE(engine.Find("EarnScreen")) << when << ": the earn page hid itself";
  }
  void ExpectSheetOpen(const char* when) {
    ASSERT_TRUE(engine.Find("WalletSheet")) << when;
    EXPECT_FLOAT_EQ(engine.Find("WalletSheet")->GetComponent<RectTransform>()->GetAnchoredPosition().y, 520) << when;
    ASSERT_TRUE(engine.Find("WalletBackdrop")) << when;
    EXPECT_FLOAT_EQ(engine.Find("WalletBackdrop")->GetComponent<Image>()->GetColor().a, 0.6f) << when;
    EXPECT_TRUE(engine.Find("WalletCloseButton")) << when;
    EXPECT_FALSE(TabBarShown()) << when;
  }
  InputField& AddressField() { return *engine.Find("WalletAddressInput")->GetComponent<InputField>(); }
  Button& SubmitButton() { return *engine.Find("WalletSubmitButton")->GetComponent<Button>(); }
};

TEST_F(AirdropSessionTest, AnAddressTypedInTheSheetIsStoredPushedAndLeadsBackToTheEarnPage) {
  ExpectResetPanel("first opening");
  ASSERT_TRUE(Click("AirdropConnectButton"));
  ExpectSheetOpen("connect");

  // A fresh player has no address: the empty form cannot be submitted.
  EXPECT_EQ(AddressField().GetText(), "");
  EXPECT_FALSE(SubmitButton().interactable);
  Click("WalletSubmitButton");
  EXPECT_TRUE(Shown(Ui()._Airdrop));
  EXPECT_FALSE(Logged("updating wallet"));

  ASSERT_TRUE(Click("WalletAddressInput"));
  events->SendText(kAddress);
  EXPECT_EQ(AddressField().GetText(), kAddress);
  EXPECT_TRUE(SubmitButton().interactable);
  ASSERT_TRUE(Click("WalletSubmitButton"));

  EXPECT_EQ(App::m_PlayerProfile->_WalletID, kAddress);
  EXPECT_TRUE(Logged("updating wallet")) << "the push builds its record and stops on the device";
  EXPECT_FALSE(Shown(Ui()._Airdrop));
  EXPECT_TRUE(engine.Find("EarnBody")) << "the page comes back";
  EXPECT_TRUE(TabBarShown());
  // The row only reads the wallet flag, which the next load sets from the stored address.
  EXPECT_FALSE(App::m_PlayerProfile->_WalletConnected);
  EXPECT_TRUE(Shown(Page()._WalletArrow));
  EXPECT_FALSE(Shown(Page()._WalletCheck));

  engine.SendApplicationFocus(false);
  EXPECT_EQ(StoredProfileMember("_WalletID"), JsonValue(kAddress));
  PlayerProfile nextLaunch;
  nextLaunch.Deserialize(*Json::Parse(LocalSaveFunctions::Load({App::kProfileKey})[App::kProfileKey]));
  EXPECT_TRUE(nextLaunch._WalletConnected) << "the row shows connected after a relaunch";

  ASSERT_TRUE(Click("WalletButton"));
  ExpectResetPanel("opened again");
  ASSERT_TRUE(Click("AirdropConnectButton"));
  EXPECT_EQ(AddressField().GetText(), kAddress);
  EXPECT_LT(engine.GetTime().gameTime, 60);
}

TEST_F(AirdropSessionTest, TheSheetSlidesAwayOnceAndOpensWholeAgain) {
  ASSERT_TRUE(Click("AirdropConnectButton"));
  ASSERT_TRUE(Click("WalletCloseButton"));
  Click("WalletCloseButton");  // pressed twice quickly
  engine.StepSeconds(0.3);
  EXPECT_TRUE(engine.Find("WalletSheet")) << "still sliding";
  EXPECT_FALSE(TabBarShown());
  engine.StepSeconds(0.15);
  EXPECT_FALSE(engine.Find("WalletSheet"));
  EXPECT_FALSE(engine.Find("WalletBackdrop"));
  EXPECT_TRUE(TabBarShown()) << "the tab bar is back";
  EXPECT_TRUE(engine.Find("AirdropCloseButton")) << "the main view stays";

  // The slide and the fade left the sheet away and the backdrop clear: opening restores both.
  ASSERT_TRUE(Click("AirdropConnectButton"));
  ExpectSheetOpen("connect after a close");

  // Leaving with the sheet up still brings the page and the tab bar back.
  ASSERT_TRUE(Click("AirdropCloseButton"));
  EXPECT_FALSE(Shown(Ui()._Airdrop));
  EXPECT_TRUE(engine.Find("EarnBody"));
  EXPECT_TRUE(TabBarShown());
  ASSERT_TRUE(Click("WalletButton"));
  ExpectResetPanel("opened again");
}

// The messenger host's wallet connection sits in the panel, and without a host it stays off.
TEST_F(AirdropSessionTest, TheMessengerOnlyWalletConnectionStaysHidden) {
  ExpectResetPanel("first opening");
  GameObject* tonConnect = engine.FindIncludingInactive("TonConnectButton");
  ASSERT_NE(tonConnect, nullptr);
  EXPECT_TRUE(tonConnect->GetTransform().IsChildOf(Ui()._Airdrop->GetTransform()));
  EXPECT_NE(tonConnect->GetComponent<TonConnectHandler>(), nullptr);
  EXPECT_NE(tonConnect->GetComponent<TonUIManager>(), nullptr);
  engine.Step();
  EXPECT_FALSE(tonConnect->ActiveSelf()) << "switched off by the hider, not only by its panel";
  EXPECT_TRUE(Shown(Ui()._Airdrop));

  const std::vector<MessengerOnlyObjects*> hiders = engine.FindObjectsOfType<MessengerOnlyObjects>(true);
  ASSERT_EQ(hiders.size(), 1u);
  EXPECT_EQ(hiders[0]->GetGameObject().GetName(), "Backend");
  ASSERT_EQ(hiders[0]->tgObjects.size(), 1u);
  EXPECT_EQ(hiders[0]->tgObjects[0].Get(), tonConnect);
}

}  // namespace
}  // namespace tuvari::test
