/*
 * Builds a five-tab navigation bar in code and checks what a selection changes: the screen shown,
 * the label, the heights of button and icon, and the currency bar. Waking the bar selects tab 2,
 * and later selections come from direct calls or button clicks. Screens switch at once, while
 * heights ease over time, so the tests step the engine before reading them.
 */
#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "meta/uni_navigation.h"
#include "tests/meta/shell_fixture.h"

namespace tuvari::test {
namespace {

class UniNavigationTest : public ShellTest {
 protected:
  // A tab bar of five buttons with icons, labels and screens; it wakes (and
  // selects the home tab) when `awake` is set.
  void BuildBar(bool awake = true) {
    engine.Build([&] {
      bar = engine.CreateObject("Navigation");
      bar->SetActive(awake);
      navigation = bar->AddComponent<UniNavigation>();
      // The navigation's lists run in parallel, with index i meaning the same tab in each. Every
      // pass therefore has to add exactly one entry to each list.
      for (int i = 0; i < UniNavigation::kTabCount; ++i) {
        GameObject& button = CreateUiObject(engine, "Tab" + std::to_string(i), bar);
        button.GetComponent<RectTransform>()->SetSizeDelta({200, navigation->_defaultTabHeight});
        button.AddComponent<Image>();
        navigation->buttons.push_back(button.AddComponent<Button>());
        GameObject& icon = CreateUiObject(engine, "Icon", &button);
        // Each icon rests at its own height, 10 to 14, so a tab that is given another tab's
        // resting position shows up in the tests.
        icon.GetComponent<RectTransform>()->SetAnchoredPosition({0, 10.0f + static_cast<float>(i)});
        navigation->_Icons.push_back(icon.GetComponent<RectTransform>());
        navigation->_Text.push_back(engine.CreateObject("Label", &button));
        GameObject* screen = engine.CreateObject("Screen" + std::to_string(i));
        // Screens start hidden, so a screen found shown was turned on by a selection or by the
        // test itself.
        screen->SetActive(false);
        navigation->screens.push_back(screen);
        navigation->activeIconPos.push_back(50);
        navigation->onSquares.push_back(SpriteLibrary::Get("button_on"));
        navigation->offSquares.push_back(SpriteLibrary::Get("button_off"));
      }
    });
  }
  float Height(int tab) { return navigation->buttons[tab]->GetGameObject().GetComponent<RectTransform>()->GetSizeDelta().y; }
  float IconY(int tab) { return navigation->_Icons[tab]->GetAnchoredPosition().y; }
  bool ScreenShown(int tab) { return navigation->screens[tab]->ActiveSelf(); }
  bool LabelShown(int tab) { return navigation->_Text[tab]->ActiveSelf(); }
  SpriteRef ButtonSprite(int tab) { return navigation->buttons[tab]->GetComponent<Image>()->GetSprite(); }

  GameObject* bar = nullptr;
  UniNavigation* navigation = nullptr;
};

TEST_F(UniNavigationTest, WakingSelectsHomeShowingItsScreenAndTheCurrencyBar) {
  BuildBar();
  EXPECT_EQ(UniNavigation::Instance(), navigation);
  EXPECT_EQ(navigation->selectedIndex, 2);
  // The resting heights are recorded before the selected icon starts to rise. Entry 2 is therefore
  // 12 and not a height from the middle of the tween.
  EXPECT_EQ(navigation->nonActiveIconPos, (std::vector<float>{10, 11, 12, 13, 14}));
  EXPECT_TRUE(ScreenShown(2));
  EXPECT_TRUE(Shown(ui->_Currencies));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(LabelShown(i), i == 2);
  engine.StepSeconds(0.5);
  EXPECT_NEAR(Height(2), navigation->_selectedTabHeight, 0.01);
  EXPECT_NEAR(Height(0), navigation->_defaultTabHeight, 0.01);
  EXPECT_NEAR(IconY(2), 50, 0.01);
  EXPECT_NEAR(IconY(3), 13, 0.01);
}

TEST_F(UniNavigationTest, SelectingAnotherTabSwapsScreensAndTweens) {
  BuildBar();
  engine.StepSeconds(0.5);
  // Home had turned the currency bar on. Hiding it here reveals whether selecting tab 1 turns it
  // on again.
  ui->_Currencies->SetActive(false);
  navigation->OnButtonSelected(1);
  EXPECT_FALSE(ScreenShown(2));
  EXPECT_TRUE(ScreenShown(1));
  EXPECT_FALSE(Shown(ui->_Currencies)) << "only the home tab shows the currency bar";
  EXPECT_EQ(ButtonSprite(1), navigation->onSquares[1]);
  engine.StepSeconds(0.1);
  EXPECT_GT(Height(1), navigation->_defaultTabHeight);
  // The upper bound leaves 40 units above the final height, so an ease that overshoots its target
  // still passes.
  EXPECT_LT(Height(1), navigation->_selectedTabHeight + 40) << "still easing at 0.1 s";
  engine.StepSeconds(0.3);
  EXPECT_NEAR(Height(1), navigation->_selectedTabHeight, 0.01);
  EXPECT_NEAR(Height(2), navigation->_defaultTabHeight, 0.01);
  EXPECT_NEAR(IconY(1), 50, 0.01);
  // The deselected icon returns to its own recorded height, 10 + 2 = 12.
  EXPECT_NEAR(IconY(2), 12, 0.01);
}

TEST_F(UniNavigationTest, ReselectingTheSelectedTabChangesNothing) {
  BuildBar();
  engine.StepSeconds(0.5);
  ui->_Currencies->SetActive(false);
  // The height of 100 is a marker. A selection that ran again would tween it away.
  navigation->buttons[2]->GetComponent<RectTransform>()->SetSizeDelta({200, 100});
  navigation->OnButtonSelected(2);
  EXPECT_FALSE(Tweens::IsTweening(&navigation->buttons[2]->GetTransform()));
  EXPECT_FALSE(Shown(ui->_Currencies));
  EXPECT_EQ(Height(2), 100);
}

TEST_F(UniNavigationTest, ButtonsSwitchOnTheirClicksAndTakeSpritesByInteractability) {
  BuildBar();
  engine.Step();  // start: click handlers
  navigation->buttons[4]->onClick.Invoke();
  EXPECT_EQ(navigation->selectedIndex, 4);

  navigation->buttons[1]->interactable = false;
  // Changing interactable does not by itself promise a new sprite; the test turns the bar off and
  // on so that it picks its sprites again.
  bar->SetActive(false);
  bar->SetActive(true);
  engine.StepSeconds(0.05);
  EXPECT_EQ(ButtonSprite(1), navigation->offSquares[1]);
  // Tab 0 is not selected and still has the on sprite: after waking, the sprite follows
  // interactability and not the selection.
  EXPECT_EQ(ButtonSprite(0), navigation->onSquares[0]);
  navigation->SetShopButtonActive();
  EXPECT_TRUE(navigation->buttons[1]->interactable);
  EXPECT_EQ(ButtonSprite(1), navigation->onSquares[1]);
}

TEST_F(UniNavigationTest, TheFirstSelectionHidesNoPreviousScreen) {
  // The bar is built inactive, so the home tab has not been selected and there is no previous
  // screen to hide.
  BuildBar(false);
  navigation->screens[0]->SetActive(true);  // some screen left on by the scene
  navigation->OnButtonSelected(3);         // before the bar ever woke
  // Screen 0 stays on because hiding applies to the previously selected tab, not to whichever
  // screens happen to be shown.
  EXPECT_TRUE(ScreenShown(0));
  EXPECT_TRUE(ScreenShown(3));
  EXPECT_EQ(navigation->selectedIndex, 3);
  navigation->OnButtonSelected(9);  // no such tab: previous screen hidden, nothing shown
  EXPECT_FALSE(ScreenShown(3));
  EXPECT_EQ(navigation->selectedIndex, 9);
}

}  // namespace
}  // namespace tuvari::test
