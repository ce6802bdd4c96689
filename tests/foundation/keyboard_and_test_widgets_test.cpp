/*
 * Checks the on-screen keyboard, the phone keyboard handler, the QR picture generator and a few
 * small test widgets, mostly on a shared widget fixture. Input goes in through button clicks or
 * direct calls, and the result is read from the text field, the log history, the active scene or
 * the generated pixels. Components that hook themselves up on start need an engine Step or a Build
 * before they can be checked.
 */
#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/crash_test_press.h"
#include "foundation/keyboard_buttons.h"
#include "foundation/keyboard_handler.h"
#include "foundation/qr_generator.h"
#include "foundation/random_test.h"
#include "foundation/web_compatible_event_system.h"
#include "tests/foundation/widget_test_support.h"

namespace tuvari::test {
namespace {

// Builds a field and a two-key keyboard for each test. The pointers are owned by the engine, so
// they are valid only while the test runs.
class KeyboardButtonsTest : public WidgetTest {
 protected:
  InputField* field = nullptr;
  KeyboardButtons* keyboard = nullptr;
  GameObject* panel = nullptr;
  Button* keyA = nullptr;
  Button* keyB = nullptr;

  void SetUp() override {
    WidgetTest::SetUp();
    field = Element("Field", 600, 80).GetGameObject().AddComponent<InputField>();
    panel = &Element("Keyboard", 1000, 400).GetGameObject();
    // Adding the component and filling its fields happen in one Build, so the keys and the field
    // are in place before the keyboard starts to use them.
    engine.Build([&] {
      keyA = &MakeButton("a", 50, 50, panel);
      keyB = &MakeButton("b", 50, 50, panel);
      keyboard = panel->AddComponent<KeyboardButtons>();
      keyboard->tmpInputField = field;
      // The empty slot in the middle must be skipped: if wiring stopped there, the second key
      // would type nothing.
      keyboard->btns = {keyA, nullptr, keyB};
      // The panel both carries the component and is the object that gets hidden.
      keyboard->_Keyboard = panel;
    });
  }
};

TEST_F(KeyboardButtonsTest, KeysTypeTheirNamesInUpperCase) {
  // What is typed comes from the key object's name, here a and b.
  keyA->onClick.Invoke();
  keyB->onClick.Invoke();
  keyA->onClick.Invoke();
  EXPECT_EQ(field->GetText(), "ABA");
}

TEST_F(KeyboardButtonsTest, BackspaceSpaceAndExtraCharactersEditTheText) {
  keyboard->OnBackspace();  // nothing to remove
  EXPECT_EQ(field->GetText(), "");
  keyA->onClick.Invoke();
  keyboard->OnSpace();
  keyboard->AddCharacter("\xC3\xA9");  // a two-byte character goes whole
  EXPECT_EQ(field->GetText(), "A \xC3\xA9");
  // The accented character takes two bytes, and one press must remove both or the text would end
  // in a broken sequence.
  keyboard->OnBackspace();
  EXPECT_EQ(field->GetText(), "A ");
  keyboard->OnBackspace();
  EXPECT_EQ(field->GetText(), "A");
}

TEST_F(KeyboardButtonsTest, SearchHidesTheKeyboard) {
  keyboard->OnSearch();
  EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(KeyboardButtonsTest, AKeyWithoutAFieldWarnsAndTypesNothing) {
  // The field is cleared after the keys were wired, so the press itself has to notice that it is
  // gone.
  keyboard->tmpInputField = nullptr;
  keyA->onClick.Invoke();
  EXPECT_EQ(CountLogged("KeyboardButtons: input field or key is not assigned."), 1);
  EXPECT_EQ(field->GetText(), "");
}

TEST_F(WidgetTest, KeyboardHandlerListensToTheEndOfEditingAndOpensNothingHere) {
  auto* field = Element("Field", 600, 80).GetGameObject().AddComponent<InputField>();
  auto* handler = engine.CreateObject("Handler")->AddComponent<KeyboardHandler>();
  handler->inputField = field;
  // The handler subscribes to the field once the engine runs, so the listener count is read after
  // a Step.
  engine.Step();
  EXPECT_EQ(field->onEndEdit.ListenerCount(), 1u);
  handler->OpenKeyboard();
  EXPECT_TRUE(Log::History().empty());
}

TEST_F(WidgetTest, WebCompatibleEventSystemAsksForInputWithoutFocusOnEveryChange) {
  // Both flags are static and may already be true, so they are reset to make the change visible.
  WebCompatibleEventSystem::runInBackground = false;
  WebCompatibleEventSystem::inputIgnoresFocus = false;
  engine.CreateObject("EventSystem")->AddComponent<WebCompatibleEventSystem>();
  // Losing focus is the case that matters: the flags must end up true although the application is
  // no longer in front.
  engine.SendApplicationFocus(false);
  EXPECT_TRUE(WebCompatibleEventSystem::runInBackground);
  EXPECT_TRUE(WebCompatibleEventSystem::inputIgnoresFocus);
}

TEST_F(WidgetTest, CrashTestPressSaysHi) {
  GameObject& label = Element("Label", 100, 40).GetGameObject();
  auto* text = label.AddComponent<Text>();
  // The label is not handed over; the component works on the Text that sits on the same object.
  label.AddComponent<crashtest::press>()->Press();
  EXPECT_EQ(text->GetText(), "hi");
}

TEST(RandomTestTest, LoadsTheSecondSceneOfTheBuildDirectly) {
  Engine engine;
  // The order of these calls fixes the indices: Boot is 0 and Home is 1, the one that RandomTest
  // loads.
  engine.Scenes().AddToBuild("Boot", [](Engine& e) { e.CreateObject("Boot")->AddComponent<RandomTest>(); });
  engine.Scenes().AddToBuild("Home", [](Engine& e) { e.CreateObject("HomeMarker"); });
  engine.Scenes().LoadScene(0);
  // Several frames leave room for the component to start and for the scene change to take effect.
  engine.StepFrames(3);
  EXPECT_EQ(engine.Scenes().GetActiveScene().GetName(), "Home");
  EXPECT_NE(engine.Find("HomeMarker"), nullptr);
}

TEST_F(WidgetTest, QRGeneratorDrawsBlackModulesOnWhiteInsideAQuietZone) {
  auto* generator = engine.CreateObject("QR")->AddComponent<QRGenerator>();
  generator->PIXELS_PER_MODULE = 4;
  // The 16 characters fit the smallest QR size. A longer text could need a larger one and would
  // change the expected width.
  const SpriteRef sprite = generator->GenerateQRCode("t.me/tuvari_bird");
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(sprite->image, nullptr);
  const PixelImage& picture = *sprite->image;
  // The smallest code is 21 modules wide. The finder corner at (4, 4) below means a quiet zone of
  // 4, so the side is 21 + 8 = 29 modules, or 116 pixels.
  const int modules = 21 + 2 * QRGenerator::kQuietZone;  // version 1
  EXPECT_EQ(picture.width, modules * 4);
  EXPECT_EQ(picture.height, picture.width);
  EXPECT_EQ(sprite->rect.width, static_cast<float>(picture.width));
  // Samples the middle of a module, two pixels in from its edge, so a check cannot land on a
  // neighbour.
  auto module = [&](int x, int y) { return picture.At(x * 4 + 2, y * 4 + 2); };
  EXPECT_EQ(module(0, 0), Color::White());                 // quiet zone
  EXPECT_EQ(module(4, 4), Color(0, 0, 0, 1));              // finder corner
  EXPECT_EQ(module(5, 5), Color::White());                 // the finder's light ring
  EXPECT_EQ(module(7, 7), Color(0, 0, 0, 1));              // the finder's centre
  EXPECT_EQ(module(modules - 1, modules - 1), Color::White());
}

TEST_F(WidgetTest, QRGeneratorGivesNoPictureForAnEmptyText) {
  auto* generator = engine.CreateObject("QR")->AddComponent<QRGenerator>();
  // Besides the null result, exactly one log entry is expected.
  EXPECT_EQ(generator->GenerateQRCode(""), nullptr);
  EXPECT_EQ(Log::History().size(), 1u);
}

}  // namespace
}  // namespace tuvari::test
