/*
 * Drives three pieces of wallet UI in an engine: the address form, the airdrop panel and the
 * closing sheet. The two fixtures create their components and wire the references inside one
 * engine.Build call, then step the engine once before a test acts. Tests then act through text
 * input, click events, activation or Close, and check the resulting object state, profile, log and
 * hook calls. The sheet's test also depends on simulated time, so its steps must keep their order
 * and lengths.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "services/airdrop_enable.h"
#include "services/api_key_fetcher.h"
#include "services/api_manager.h"
#include "services/user_account.h"
#include "services/wallet_connect_disable.h"
#include "services_fixture.h"

namespace tuvari {
namespace {

class UserAccountTest : public testing::ServicesTest {
 protected:
  UserAccountTest() {
    GameObject* services = engine.CreateObject("Services");
    services->AddComponent<APIKeyFetcher>();
    services->AddComponent<ApiManager>();
  }
  // The airdrop panel's form as the scene builds it, woken with the profile's address.
  UserAccount* OpenForm(const std::string& storedAddress) {
    // Must come before the build, because the form copies the address into its input as it wakes.
    Profile()._WalletID = storedAddress;
    UserAccount* form = nullptr;
    engine.Build([&] {
      GameObject* object = engine.CreateObject("Account");
      input = engine.CreateObject("WalletAddress", object)->AddComponent<InputField>();
      submit = engine.CreateObject("Submit", object)->AddComponent<Button>();
      form = object->AddComponent<UserAccount>();
      form->_WalletAddy = input;
      form->_SubmitBtn = submit;
    });
    engine.Step();
    // Drops whatever waking the form logged, so tests can compare the whole log with what their
    // own actions wrote.
    Log::ClearHistory();
    return form;
  }
  // The button's look must match its state: full size when enabled, 0.9 on each axis when not.
  void ExpectSubmit(bool enabled, const char* when) {
    EXPECT_EQ(submit->interactable, enabled) << when;
    const float scale = enabled ? 1.0f : 0.9f;
    EXPECT_EQ(submit->GetTransform().GetLocalScale(), (Vector3{scale, scale, scale})) << when;
  }

  // Both are null until OpenForm has run, so ExpectSubmit can only be called after it.
  InputField* input = nullptr;
  Button* submit = nullptr;
};

TEST_F(UserAccountTest, TheSubmitButtonFollowsWhetherTheInputHoldsText) {
  OpenForm("EQBvW8Z5huBkMJYdnfAEM5JqTNkuWX3diqYENkWsIL0XggGG");
  EXPECT_EQ(input->GetText(), "EQBvW8Z5huBkMJYdnfAEM5JqTNkuWX3diqYENkWsIL0XggGG");
  ExpectSubmit(true, "a stored address");
  input->SetText("");
  ExpectSubmit(false, "cleared");
  // Typing takes another way in than SetText above, and the button has to follow both.
  input->ActivateInputField();
  input->OnTextInput("E");
  EXPECT_EQ(input->GetText(), "E");
  ExpectSubmit(true, "one character typed");
}

TEST_F(UserAccountTest, AFormOpenedWithoutAnAddressCannotSubmit) {
  UserAccount* form = OpenForm("");
  ExpectSubmit(false, "nothing stored");
  int submitted = 0;
  form->submitted.Add([&submitted] { ++submitted; });
  // Invoking the event directly goes past the disabled button, so the form's own handler has to
  // refuse the empty address: no event, no log line, no change to the profile.
  submit->onClick.Invoke();  // even when code clicks it
  EXPECT_EQ(submitted, 0);
  EXPECT_TRUE(testing::LogTexts().empty());
  // The input's parent is the object that carries the form, so this shows the form is still open.
  EXPECT_TRUE(input->GetGameObject().GetParent()->ActiveSelf());
  EXPECT_EQ(Profile()._WalletID, "");
}

TEST_F(UserAccountTest, SubmitStoresTheAddressAsTypedPushesItAndHidesTheForm) {
  UserAccount* form = OpenForm("server-supplied-wallet");
  input->SetText(" UQ-typed wallet\t");
  bool hiddenWhenRaised = false;
  // Reads the form's state at the moment of the event. The flag starts false, so the check also
  // fails if the event is never raised.
  form->submitted.Add([&] { hiddenWhenRaised = !form->GetGameObject().ActiveSelf(); });
  submit->onClick.Invoke();
  EXPECT_TRUE(hiddenWhenRaised) << "raised once the form is hidden";
  EXPECT_EQ(Profile()._WalletID, " UQ-typed wallet\t") << "no trimming, no format check";
  // The whole log is compared, so a second message would fail here too.
  EXPECT_EQ(testing::LogTexts(), std::vector<std::string>{"updating wallet"});
  EXPECT_TRUE(testing::LogNeverShows("UQ-typed"));
  EXPECT_FALSE(form->GetGameObject().ActiveSelf());
  EXPECT_FALSE(PlayerPrefs::HasKey(App::kProfileKey)) << "submitting does not save";
}

TEST(AirdropEnableTest, EachOpeningResetsThePanelsParts) {
  Engine engine;
  GameObject* panel = nullptr;
  AirdropEnable* airdrop = nullptr;
  engine.Build([&] {
    panel = engine.CreateObject("Airdrop");
    // Inactive before the component is added, so the first opening is the one in the loop.
    panel->SetActive(false);
    airdrop = panel->AddComponent<AirdropEnable>();
    for (auto* field : {&airdrop->_MainPanel, &airdrop->_WalletBG, &airdrop->_WalletPanel, &airdrop->_Close1,
                        &airdrop->_Close2})
      *field = engine.CreateObject("Part");
  });
  // Starting once with all parts on and once with all off shows that each part is set on opening,
  // not just left as it was.
  for (bool earlier : {true, false}) {
    for (auto* field : {&airdrop->_MainPanel, &airdrop->_WalletBG, &airdrop->_WalletPanel, &airdrop->_Close1,
                        &airdrop->_Close2})
      field->Get()->SetActive(earlier);
    panel->SetActive(true);
    EXPECT_TRUE(airdrop->_Close1->ActiveSelf());
    EXPECT_FALSE(airdrop->_Close2->ActiveSelf());
    EXPECT_TRUE(airdrop->_MainPanel->ActiveSelf());
    EXPECT_FALSE(airdrop->_WalletBG->ActiveSelf());
    EXPECT_FALSE(airdrop->_WalletPanel->ActiveSelf());
    // Closing makes the next round's SetActive(true) a real change from inactive to active.
    panel->SetActive(false);
  }
}

class WalletSheetTest : public testing::ServicesTest {
 protected:
  WalletSheetTest() {
    // Counts the requests to show the navigation, which stand for the tab bar's return.
    ServiceHooks::showNavigation = [this] { ++navigationShown; };
    engine.Build([&] {
      GameObject* sheetObject = engine.CreateObject("WalletSheet");
      rect = sheetObject->AddComponent<RectTransform>();
      sheet = sheetObject->AddComponent<WalletConnectDisable>();
      backdrop = engine.CreateObject("WalletBG")->AddComponent<Image>();
      sheet->_Bg = backdrop;
    });
    engine.Step();
  }

  RectTransform* rect = nullptr;
  WalletConnectDisable* sheet = nullptr;
  Image* backdrop = nullptr;
  int navigationShown = 0;
};

TEST_F(WalletSheetTest, CloseSlidesTheSheetAwayAndBringsTheTabBarBack) {
  sheet->Close();
  // The second call must not start another animation; the count of 1 further down would show it.
  sheet->Close();  // pressed twice quickly
  EXPECT_TRUE(sheet->isClosing);
  engine.StepSeconds(0.3);
  EXPECT_TRUE(sheet->GetGameObject().ActiveSelf());
  EXPECT_EQ(navigationShown, 0);
  // 0.37 s in all: the slide has ended, but the 0.4 s fade of the backdrop has not.
  engine.StepSeconds(0.07);
  EXPECT_FALSE(sheet->GetGameObject().ActiveSelf());
  EXPECT_FALSE(sheet->isClosing);
  EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().y, -1103.0f);
  EXPECT_EQ(navigationShown, 1);
  EXPECT_TRUE(backdrop->GetGameObject().ActiveSelf()) << "the fade lasts 0.4 s";
  // 0.43 s in all, just past the end of the fade.
  engine.StepSeconds(0.06);
  EXPECT_FLOAT_EQ(backdrop->GetAlpha(), 0.0f);
  EXPECT_FALSE(backdrop->GetGameObject().ActiveSelf());
  // Leaves time for any animation left over from the second press to finish and be counted.
  engine.StepSeconds(1);
  EXPECT_EQ(navigationShown, 1) << "one close animation";

  // A hidden sheet must not be marked as closing, or the flag could block the next real close.
  sheet->Close();  // hidden: ignored
  EXPECT_FALSE(sheet->isClosing);

  // Shown again, the sheet closes again.
  sheet->GetGameObject().SetActive(true);
  // The last close left the sheet at -1103, so the test moves it back before closing again.
  rect->SetAnchoredPositionY(0);
  sheet->Close();
  engine.StepSeconds(0.5);
  EXPECT_EQ(navigationShown, 2);
}

}  // namespace
}  // namespace tuvari
