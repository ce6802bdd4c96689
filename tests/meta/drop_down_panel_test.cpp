/*
 * Checks a collapsible panel that animates its content column between full height and 0, stores
 * whether it is open, and has buttons that swap the home screen for a view. A toggle changes the
 * status flag, the stored value and the arrow at once, while the height and the button locks
 * follow the animation, so tests step the engine before reading those. The last test covers
 * ShortcutView on its own: closing the view brings back the object it holds as hidden.
 */
#include <gtest/gtest.h>

#include "engine/platform/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "meta/custom_drop_down_panel.h"
#include "meta/shortcut_view.h"
#include "tests/meta/meta_fixture.h"

namespace tuvari::test {
namespace {

constexpr float kOpenHeight = 400;

// The panel with its arrow, a content column of 400 and two buttons, each
// opening its view in place of the home screen.
class DropDownPanelTest : public MetaTest {
 protected:
  void SetUp() override { MakePanel(); }

  // Can be called again in a test to stand for the next launch: it repoints the fixture's members
  // at a new panel, which takes its first state from whatever PlayerPrefs holds by then.
  void MakePanel() {
    engine.Build([&] {
      home = engine.CreateObject("HomeScreen");
      GameObject& root = CreateUiObject(engine, "DropDownPanel", nullptr);
      panel = root.AddComponent<CustomDropDownPanel>();
      arrow = &CreateUiObject(engine, "Arrow", &root);
      // Three different values, so a test can tell that y is set to -1 (open) or 1 (closed) rather
      // than multiplied, and that x and z are kept.
      arrow->GetTransform().SetLocalScale({2, 5, 3});
      toggle = CreateUiObject(engine, "DropDownButton", &root).AddComponent<Button>();
      content = CreateUiObject(engine, "Content", &root).GetComponent<RectTransform>();
      content->SetSizeDelta({180, kOpenHeight});
      panel->_homePage = home;
      panel->_content = content;
      panel->_arrowIcon = arrow;
      panel->_dropDownButton = toggle;
      views.clear();
      for (const char* name : {"Upgrades", "News"}) {
        CustomDropDownPanel::ButtonViewWrapper wrapper;
        wrapper._button = CreateUiObject(engine, name, content.Get() ? &content->GetGameObject() : nullptr)
                              .AddComponent<Button>();
        GameObject* view = engine.CreateObject(std::string(name) + "View");
        view->SetActive(false);
        wrapper._view = view;
        views.push_back(view);
        panel->_buttons.push_back(wrapper);
      }
    });
    engine.Step();  // it starts
  }
  float Height() { return content->GetSizeDelta().y; }
  // Not the opposite of NoButtonInteractable: with one button locked and the other usable, both
  // helpers return false.
  bool ButtonsInteractable() {
    bool all = true;
    for (const auto& wrapper : panel->_buttons) all = all && wrapper._button->interactable;
    return all;
  }
  bool NoButtonInteractable() {
    for (const auto& wrapper : panel->_buttons)
      if (wrapper._button->interactable) return false;
    return true;
  }

  GameObject* home = nullptr;
  CustomDropDownPanel* panel = nullptr;
  GameObject* arrow = nullptr;
  Button* toggle = nullptr;
  Handle<RectTransform> content;
  std::vector<GameObject*> views;
};

TEST_F(DropDownPanelTest, ItOpensByDefaultWithTheArrowFlippedAndItsButtonsUsable) {
  EXPECT_TRUE(panel->_dropDownStatus);
  EXPECT_FLOAT_EQ(panel->_defaultContentHeight, kOpenHeight);
  EXPECT_EQ(arrow->GetTransform().GetLocalScale(), (Vector3{2, -1, 3}));
  // Long enough for the whole animation; the closing test finds the height still between the ends
  // about 0.2 s in and settled at 0.4 s.
  engine.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(Height(), kOpenHeight);
  EXPECT_TRUE(ButtonsInteractable());
}

TEST_F(DropDownPanelTest, ClosingCollapsesTheColumnAndLocksItsButtonsOnceTheCollapseStarts) {
  engine.StepSeconds(0.4);
  toggle->onClick.Invoke();
  EXPECT_FALSE(panel->_dropDownStatus);
  EXPECT_EQ(arrow->GetTransform().GetLocalScale().y, 1);
  EXPECT_TRUE(ButtonsInteractable()) << "until the animation starts";
  engine.Step();
  EXPECT_TRUE(NoButtonInteractable());
  engine.StepSeconds(0.2);
  EXPECT_GT(Height(), 0);
  EXPECT_LT(Height(), kOpenHeight);
  engine.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(Height(), 0);
  // The animation may change the height alone; the width keeps the 180 it was built with.
  EXPECT_FLOAT_EQ(content->GetSizeDelta().x, 180);

  // Opening again kills the collapse where it is and grows back.
  toggle->onClick.Invoke();
  engine.StepSeconds(0.1);
  // Closes and reopens within one frame while the column is still growing. Three clicks from
  // closed leave the panel open, and a collapse left running would keep the height from settling
  // at 400.
  toggle->onClick.Invoke();
  toggle->onClick.Invoke();
  engine.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(Height(), kOpenHeight);
  EXPECT_TRUE(ButtonsInteractable());
}

TEST_F(DropDownPanelTest, AClosedPanelIsStoredAndTheNextOneStartsClosed) {
  toggle->onClick.Invoke();
  // The default of -1 tells a missing key from a stored 0, which means closed.
  EXPECT_EQ(PlayerPrefs::GetInt(CustomDropDownPanel::kStatusKey, -1), 0) << "kept at the toggle";
  // Wipes the value the toggle stored, so the 0 read after the destruction must have been written
  // by the panel on its way out.
  PlayerPrefs::DeleteAll();
  engine.Destroy(&panel->GetGameObject());
  engine.Step();
  EXPECT_EQ(PlayerPrefs::GetInt(CustomDropDownPanel::kStatusKey, -1), 0) << "kept when the panel goes";
  // The status lives under the plain key, not the prefixed one; switching to the prefix would lose
  // the state players have stored.
  EXPECT_FALSE(PlayerPrefs::HasKey(PreferenceKeys::Prefixed(CustomDropDownPanel::kStatusKey)));

  MakePanel();
  EXPECT_FALSE(panel->_dropDownStatus);
  EXPECT_EQ(arrow->GetTransform().GetLocalScale().y, 1);
  // A panel that starts closed has its buttons locked after its first step, though the new column
  // was built 400 high and still has to reach 0.
  EXPECT_TRUE(NoButtonInteractable());
  engine.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(Height(), 0);
}

TEST_F(DropDownPanelTest, AButtonOpensItsViewInPlaceOfTheHomeScreen) {
  // Uses the second button, so a handler that always opened the first view, or opened both, would
  // be caught.
  panel->_buttons[1]._button->onClick.Invoke();
  EXPECT_TRUE(views[1]->ActiveSelf());
  EXPECT_FALSE(views[0]->ActiveSelf());
  EXPECT_FALSE(home->ActiveSelf());
}

// A tab holding the main view and a view opened in its place: however the
// view closes, the main view returns; the tab hiding them both changes neither.
TEST_F(MetaTest, ClosingAShortcutViewBringsBackWhatItsButtonHid) {
  GameObject* tab = nullptr;
  GameObject* main = nullptr;
  GameObject* view = nullptr;
  engine.Build([&] {
    tab = engine.CreateObject("HomeScreen");
    main = engine.CreateObject("HomeMain", tab);
    view = engine.CreateObject("UpgradeScreen", tab);
    view->SetActive(false);
    view->AddComponent<ShortcutView>()->_hidden = main;
  });
  view->SetActive(true);
  main->SetActive(false);

  // Hiding the tab takes the open view out of the hierarchy without touching its own active flag.
  // If that counted as a close, the main view would come back and both would be on when the tab
  // returns.
  tab->SetActive(false);  // another tab
  EXPECT_FALSE(main->ActiveSelf());
  tab->SetActive(true);
  EXPECT_TRUE(view->ActiveInHierarchy()) << "the view is still open on return";

  view->SetActive(false);  // its close button, or the view's own code
  EXPECT_TRUE(main->ActiveInHierarchy());
}

}  // namespace
}  // namespace tuvari::test
