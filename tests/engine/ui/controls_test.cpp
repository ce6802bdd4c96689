/*
 * Tests toggles with their group, sliders and input fields through simulated taps, drags, text and
 * keys as well as through calls from code. Each fixture builds its control in SetUp after the base
 * scene exists, and records every event in vectors, so tests can check the order of notifications
 * and also their absence. Positions are in the scene's coordinates and follow from the rectangles
 * given to Element and Panel; moving a control means changing the taps that aim at it.
 */
#include <gtest/gtest.h>

#include "engine/input/key_code.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace tuvari::test {
namespace {

class ToggleTest : public UiTestScene {
 protected:
  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  std::vector<Image*> checks;
  std::vector<std::string> changes;  // "<index>:<on|off>"

  void SetUp() override {
    UiTestScene::SetUp();
    GameObject& row = Element("Tabs", nullptr, 0, 0, 300, 100);
    group = row.AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      GameObject& tab = Element("Tab" + std::to_string(i), &row, 100.0f * i, 0, 100, 100);
      tab.AddComponent<Image>();
      auto* toggle = tab.AddComponent<Toggle>();
      Image& check = Panel("Check", &tab, 10, 10, 20, 20);
      // The check mark lies on top of the tab, so it is taken out of hit testing and taps reach
      // the tab's own Image.
      check.raycastTarget = false;
      toggle->graphic = &check;
      toggle->SetGroup(group);
      // Added before the step below, so the toggle that the group switches on at its start is
      // recorded too. The index is captured by value, as the loop variable is gone when events
      // arrive.
      toggle->onValueChanged.AddListener([this, i](bool on) { changes.push_back(std::to_string(i) + (on ? ":on" : ":off")); });
      toggles.push_back(toggle);
      checks.push_back(&check);
    }
    engine.Step();  // the group's start switches the first toggle on
  }
  // Aims at the middle of a tab: tab 1 spans x from 100 to 200, so the tap lands at 150.
  void TapTab(int i) { Tap({100.0f * i + 50, 50}); }
};

TEST_F(ToggleTest, OneToggleOfTheGroupStaysOn) {
  EXPECT_TRUE(toggles[0]->GetIsOn());
  EXPECT_EQ(changes, (std::vector<std::string>{"0:on"}));
  EXPECT_EQ(checks[0]->GetVisibilityAlpha(), 1);
  EXPECT_EQ(checks[1]->GetVisibilityAlpha(), 0);
  changes.clear();

  TapTab(1);
  // The toggle being replaced reports first, so a listener never hears of two being on.
  EXPECT_EQ(changes, (std::vector<std::string>{"0:off", "1:on"}));
  EXPECT_EQ(group->GetFirstActiveToggle(), toggles[1]);
  EXPECT_EQ(checks[0]->GetVisibilityAlpha(), 0);

  changes.clear();
  TapTab(1);  // the last one on cannot be switched off
  EXPECT_TRUE(toggles[1]->GetIsOn());
  EXPECT_TRUE(changes.empty());

  group->allowSwitchOff = true;
  TapTab(1);
  EXPECT_EQ(changes, (std::vector<std::string>{"1:off"}));
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, SettingWithoutNotifyIsSilentAndStillExclusive) {
  changes.clear();
  toggles[2]->SetIsOnWithoutNotify(true);
  // Covers both sides of the change: neither toggle 2 going on nor toggle 0 being pushed off may
  // notify.
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(toggles[0]->GetIsOn());
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});
  toggles[0]->SetIsOn(true);  // from code: notifies like a click
  EXPECT_EQ(changes, (std::vector<std::string>{"2:off", "0:on"}));

  // A switched-off toggle leaves the group until it is active again.
  toggles[1]->GetGameObject().SetActive(false);
  EXPECT_EQ(group->Toggles().size(), 2u);
  toggles[1]->GetGameObject().SetActive(true);
  EXPECT_EQ(group->Toggles().size(), 3u);
}

class SliderTest : public UiTestScene {
 protected:
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  std::vector<float> values;

  void SetUp() override {
    UiTestScene::SetUp();
    GameObject& object = Element("Slider", nullptr, 100, 100, 400, 40);
    object.AddComponent<Image>();
    GameObject& area = Element("Fill Area", &object, 0, 0, 400, 40);
    // The fill has no size of its own. The slider stretches it by its anchors within the area.
    fill = Element("Fill", &area, 0, 0, 0, 0).GetComponent<RectTransform>();
    slider = object.AddComponent<Slider>();
    slider->fillRect = fill;
    slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
  }
};

TEST_F(SliderTest, ValueChangesFromCodeNotifyAndStayInRange) {
  slider->SetMaxValue(2);
  EXPECT_TRUE(values.empty());  // the value (0) was already inside the range
  slider->SetValue(1.5f);
  slider->SetValue(1.5f);  // unchanged: no event
  slider->SetValue(7);     // clamped to the maximum
  // The repeated 1.5 is missing, and the 7 arrives as the clamped 2.
  EXPECT_EQ(values, (std::vector<float>{1.5f, 2}));
  EXPECT_FLOAT_EQ(slider->GetNormalizedValue(), 1);
  EXPECT_FLOAT_EQ(fill->GetAnchorMax().x, 1);

  slider->SetValueWithoutNotify(0.5f);
  EXPECT_EQ(values.size(), 2u);
  // 0.5 of a range up to 2 is a quarter, so the fill is 100 wide in its 400-wide area. The silent
  // setter must still update the visuals.
  EXPECT_FLOAT_EQ(fill->GetAnchorMax().x, 0.25f);
  EXPECT_FLOAT_EQ(fill->GetSize().x, 100);

  slider->SetMaxValue(0.25f);  // a lower maximum pulls the value down, notifying
  EXPECT_EQ(values.back(), 0.25f);
  slider->wholeNumbers = true;
  slider->SetMaxValue(10);
  // With whole numbers on, 3.4 is rounded to 3.
  slider->SetValue(3.4f);
  EXPECT_EQ(slider->GetValue(), 3);
}

TEST_F(SliderTest, PressAndDragMoveTheValueInsteadOfScrolling) {
  // The slider sits in a scroll view's content: dragging it must not scroll.
  Image& view = Panel("View", nullptr, 0, 0, 1000, 1000);
  auto* scroll = view.GetGameObject().AddComponent<ScrollRect>();
  RectTransform& content = *Element("Content", &view.GetGameObject(), 0, -1000, 1000, 2000).GetComponent<RectTransform>();
  scroll->content = &content;
  // Passing true keeps the slider where it is on screen, so the positions below still hit it
  // although its parent has moved.
  slider->GetTransform().SetParent(&content.GetTransform(), true);
  Tap({200, 120});  // a quarter along the 400-wide track
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.25f);
  Drag({200, 120}, {400, 160}, 4);
  // The drag ends at x = 400, which is 300 along the 400-wide track. Its 40 units of vertical
  // movement change neither the value nor the scroll position.
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.75f);
  EXPECT_EQ(content.GetAnchoredPosition(), Vector2(0, -1000));

  slider->interactable = false;
  // This point is at the far end of the track and would set the value to 1 if the slider still
  // took input.
  Tap({500, 120});
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.75f);
}

class InputFieldTest : public UiTestScene {
 protected:
  InputField* field = nullptr;
  Text* shown = nullptr;
  Image* hint = nullptr;
  std::vector<std::string> changes, ends, submits;

  void SetUp() override {
    UiTestScene::SetUp();
    GameObject& object = Element("Wallet", nullptr, 100, 100, 400, 60);
    object.AddComponent<Image>();
    shown = Element("Text", &object, 0, 0, 400, 60).AddComponent<Text>();
    // The text and the placeholder cover the whole field, so both are kept out of hit testing and
    // taps land on the field's Image.
    shown->raycastTarget = false;
    hint = &Panel("Placeholder", &object, 0, 0, 400, 60);
    hint->raycastTarget = false;
    field = object.AddComponent<InputField>();
    field->textComponent = shown;
    field->placeholder = hint;
    field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
    field->onSubmit.AddListener([this](const std::string& t) { submits.push_back(t); });
    // Gives the tap outside the field something to hit.
    Panel("Elsewhere", nullptr, 600, 600, 100, 100);
    engine.Step();
  }
  // Press and release each get a frame of their own, so the press has been handled before the
  // release is queued.
  void Key(KeyCode key) {
    input->QueueKey(key, true);
    engine.Step();
    input->QueueKey(key, false);
    engine.Step();
  }
};

TEST_F(InputFieldTest, ProgrammaticChangesNotifyOnlyWhenTheTextChanges) {
  field->SetText("0xABC");
  field->SetText("0xABC");
  field->SetTextWithoutNotify("quiet");
  field->SetText("");
  // The second identical SetText is silent, and so is the quiet one. The empty text does notify,
  // because it differs from "quiet".
  EXPECT_EQ(changes, (std::vector<std::string>{"0xABC", ""}));
  EXPECT_TRUE(hint->IsEnabled());
  field->SetText("x");
  EXPECT_EQ(shown->GetText(), "x");
  EXPECT_FALSE(hint->IsEnabled());

  field->characterLimit = 3;
  field->SetText("äbcd");
  // The limit counts characters and not bytes: ä takes two bytes in UTF-8, so a cut after three
  // bytes would leave only "äb".
  EXPECT_EQ(field->GetText(), "äbc");
  EXPECT_TRUE(ends.empty());  // no editing took place
}

TEST_F(InputFieldTest, EditingByClickTypingAndKeys) {
  events->SendText("lost");  // nothing selected
  Tap({150, 120});
  EXPECT_TRUE(field->IsFocused());
  EXPECT_EQ(events->GetSelected(), &field->GetGameObject());
  events->SendText("ab");
  events->SendText("c");
  Key(KeyCode::Backspace);
  EXPECT_EQ(field->GetText(), "ab");
  // One event per SendText call and not per letter. The text sent before the tap is absent, as no
  // field was selected to receive it.
  EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abc", "ab"}));
  Key(KeyCode::Return);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(submits, (std::vector<std::string>{"ab"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"ab"}));

  // Pressing somewhere else ends the edit too.
  Tap({150, 120});
  events->SendText("!");
  Tap({650, 650});
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(events->GetSelected(), nullptr);
  // The earlier "ab" survived the submit, and text typed after tapping in again goes on its end.
  EXPECT_EQ(ends, (std::vector<std::string>{"ab", "ab!"}));
  events->SendText("?");
  EXPECT_EQ(field->GetText(), "ab!");
}

}  // namespace
}  // namespace tuvari::test
