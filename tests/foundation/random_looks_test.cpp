/*
 * Covers small components that pick a random look or react to activation, time or another object.
 * Random pickers are created inside engine.Build, with their lists filled there, and have chosen
 * by the time it returns; others do their work on a later engine step or when an object is
 * switched on. Tests then read the sprite, flag, size or position left behind. The fixture seeds
 * the random generator, so the drawing tests repeat exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/time.h"
#include "engine/physics/box_collider2d.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "foundation/box_collider_sizing.h"
#include "foundation/copy_active.h"
#include "foundation/currency_activator.h"
#include "foundation/device_stuff.h"
#include "foundation/disable_delay.h"
#include "foundation/main_menu.h"
#include "foundation/random_child_activator.h"
#include "foundation/random_image.h"
#include "foundation/random_sprite.h"
#include "foundation/random_sprite_picker.h"
#include "foundation/simple_follow.h"
#include "foundation/sprite_animation.h"
#include "foundation/version_text.h"
#include "tests/foundation/widget_test_support.h"

namespace tuvari::test {
namespace {

// The name identifies a sprite after a random pick. The rect gives its size in pixels, which
// matters to the tests that resize an image or a collider.
SpriteRef MakeSprite(const std::string& name, float w = 100, float h = 100) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->rect = {0, 0, w, h};
  return sprite;
}

class RandomLooksTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Random::InitState(7);
  }
};

TEST_F(RandomLooksTest, RandomImageShowsADrawnSpriteAtItsOwnSize) {
  const std::vector<SpriteRef> sprites{MakeSprite("a", 40, 60), MakeSprite("b", 40, 60), MakeSprite("c", 40, 60)};
  std::set<std::string> drawn;
  // A picker chooses once per object, so 30 objects are made. With even odds, the chance that 30
  // draws miss one of three sprites is about 3 * (2/3)^30, or 0.00002.
  for (int i = 0; i < 30; ++i) {
    Image* image = nullptr;
    engine.Build([&] {
      GameObject& object = Element("Picked", 10, 10).GetGameObject();
      image = object.AddComponent<Image>();
      // The list is assigned after AddComponent, so it has to happen inside Build: the pick runs
      // before Build returns and needs a filled list.
      object.AddComponent<RandomImage>()->_Sprites = sprites;
    });
    ASSERT_NE(image->GetSprite(), nullptr);
    drawn.insert(image->GetSprite()->name);
    // The element was created 10 wide; a width of 40 shows that the image took the sprite's size.
    EXPECT_FLOAT_EQ(image->GetRectTransform().GetSize().x, 40);
  }
  EXPECT_EQ(drawn.size(), 3u) << "each sprite can be drawn";
}

TEST_F(RandomLooksTest, EmptySpriteListsLeaveTheLookAlone) {
  Image* image = nullptr;
  SpriteRenderer* renderer = nullptr;
  const SpriteRef kept = MakeSprite("kept");
  engine.Build([&] {
    GameObject& a = Element("A", 10, 10).GetGameObject();
    image = a.AddComponent<Image>();
    image->SetSprite(kept);
    // No sprites are assigned here or for B below. An empty list must leave the existing sprite in
    // place rather than clear it.
    a.AddComponent<RandomImage>();
    GameObject* b = engine.CreateObject("B");
    renderer = b->AddComponent<SpriteRenderer>(kept);
    b->AddComponent<RandomSprite>();
  });
  EXPECT_EQ(image->GetSprite(), kept);
  EXPECT_EQ(renderer->GetSprite(), kept);
}

TEST_F(RandomLooksTest, RandomSpritePrefersTheRendererOverTheImage) {
  SpriteRenderer* renderer = nullptr;
  Image* image = nullptr;
  Image* onlyImage = nullptr;
  engine.Build([&] {
    GameObject& both = Element("Both", 10, 10).GetGameObject();
    renderer = both.AddComponent<SpriteRenderer>();
    image = both.AddComponent<Image>();
    // A list of one sprite takes chance out of the result, so only the choice of target is tested.
    both.AddComponent<RandomSprite>()->_Sprites = {MakeSprite("only")};
    GameObject& ui = Element("Ui", 10, 10).GetGameObject();
    onlyImage = ui.AddComponent<Image>();
    ui.AddComponent<RandomSprite>()->_Sprites = {MakeSprite("only")};
  });
  ASSERT_NE(renderer->GetSprite(), nullptr);
  EXPECT_EQ(renderer->GetSprite()->name, "only");
  // With a renderer on the same object, the image is left untouched; it is used only when there is
  // no renderer.
  EXPECT_EQ(image->GetSprite(), nullptr);
  ASSERT_NE(onlyImage->GetSprite(), nullptr);
}

TEST_F(RandomLooksTest, RandomSpritePickerDressesTheBirdAndRemovesItself) {
  const RandomSpritePicker::Spr look{MakeSprite("body"), {MakeSprite("w1"), MakeSprite("w2")}};
  SpriteRenderer* body = nullptr;
  SpriteAnimation* wings = nullptr;
  GameObject* bird = nullptr;
  engine.Build([&] {
    bird = engine.CreateObject("Bird");
    GameObject* bodyObject = engine.CreateObject("Body", bird);
    body = bodyObject->AddComponent<SpriteRenderer>();
    // The wing hangs below the body and has a renderer of its own, so the picker on the root has
    // to tell the two apart.
    GameObject* wingObject = engine.CreateObject("Wing", bodyObject);
    wingObject->AddComponent<SpriteRenderer>();
    wings = wingObject->AddComponent<SpriteAnimation>();
    bird->AddComponent<RandomSpritePicker>()->sprites = {look};
  });
  EXPECT_EQ(body->GetSprite()->name, "body");
  // The animation receives both wing sprites of the chosen look, in their order.
  ASSERT_EQ(wings->FrameCount(), 2);
  EXPECT_EQ(wings->GetFrames()[1]->name, "w2");
  // The picker is looked for after a full step, which gives its removal time to take effect.
  engine.Step();
  EXPECT_EQ(bird->GetComponent<RandomSpritePicker>(), nullptr);
}

TEST_F(RandomLooksTest, WithoutAnAnimatorThePickerShowsTheFirstWingFrameAndTheBodyOnItsImage) {
  const RandomSpritePicker::Spr look{MakeSprite("body"), {MakeSprite("w1"), MakeSprite("w2")}};
  Image* own = nullptr;
  Image* wing = nullptr;
  engine.Build([&] {
    GameObject& icon = Element("Icon", 100, 100).GetGameObject();
    own = icon.AddComponent<Image>();
    wing = Element("WingImage", 50, 50, &icon).GetGameObject().AddComponent<Image>();
    icon.AddComponent<RandomSpritePicker>()->sprites = {look};
  });
  // With no animation to feed, the two wing frames shrink to the first one, shown on the child's
  // image, while the body sprite goes to the image beside the picker.
  EXPECT_EQ(wing->GetSprite()->name, "w1");
  EXPECT_EQ(own->GetSprite()->name, "body");
}

TEST_F(RandomLooksTest, RandomChildActivatorLeavesExactlyOneChildOn) {
  GameObject* parent = engine.CreateObject("Choices");
  for (int i = 0; i < 4; ++i) engine.CreateObject("Choice" + std::to_string(i), parent);
  // Switched off before the activator is added, so each SetActive(true) in the loop is a real
  // activation and leads to a new choice.
  parent->SetActive(false);
  parent->AddComponent<RandomChildActivator>();
  std::set<std::string> chosen;
  for (int round = 0; round < 20; ++round) {
    parent->SetActive(true);
    int on = 0;
    for (const auto& child : parent->Children()) {
      // Adds 1 for a child whose own flag is set, so the sum is the number of children left on.
      on += child->ActiveSelf();
      if (child->ActiveSelf()) chosen.insert(child->GetName());
    }
    EXPECT_EQ(on, 1);
    parent->SetActive(false);
  }
  // With four children and even odds, 20 rounds that all choose the same child would have a chance
  // of (1/4)^19.
  EXPECT_GT(chosen.size(), 1u);
}

TEST_F(WidgetTest, CopyActiveFollowsTheSourcesOwnFlag) {
  GameObject* source = engine.CreateObject("Source");
  GameObject* copy = engine.CreateObject("Copy");
  auto* copier = engine.CreateObject("Copier")->AddComponent<CopyActive>();
  copier->_ToCopy = source;
  copier->_ObjCopying = copy;
  source->SetActive(false);
  // The flag is copied while the engine steps, not at the moment the source is switched, hence a
  // step after each change.
  engine.Step();
  EXPECT_FALSE(copy->ActiveSelf());
  source->SetActive(true);
  engine.Step();
  EXPECT_TRUE(copy->ActiveSelf());
}

TEST_F(WidgetTest, DisableDelayWaitsOnRealTime) {
  Component* target = nullptr;
  engine.Build([&] {
    GameObject* object = engine.CreateObject("Delayed");
    target = object->AddComponent<Image>();
    object->AddComponent<DisableDelay>()->_ToDisable = target;
  });
  // Scaled time now stands still, so only a delay measured in real time can run out. It must end
  // between 0.4 s and 0.6 s.
  Time::SetTimeScale(0);
  engine.StepSeconds(0.4);
  EXPECT_TRUE(target->IsEnabled());
  engine.StepSeconds(0.2);
  EXPECT_FALSE(target->IsEnabled());
}

TEST_F(WidgetTest, ActivationHooksSwitchAndRaise) {
  GameObject* device = engine.CreateObject("DeviceOnly");
  device->SetActive(false);
  GameObject* holder = engine.CreateObject("Holder");
  // The components join a holder that is off, so nothing is raised until the first SetActive(true)
  // below.
  holder->SetActive(false);
  holder->AddComponent<DeviceStuff>()->d = device;
  auto* currency = holder->AddComponent<CurrencyActivator>();
  // Shared counts: the engine's teardown disables the holder once more after the test.
  auto on = std::make_shared<int>(0), off = std::make_shared<int>(0);
  currency->OnActivate.AddListener([on] { ++*on; });
  currency->OnDeactivate.AddListener([off] { ++*off; });
  holder->SetActive(true);
  EXPECT_TRUE(device->ActiveSelf());
  holder->SetActive(false);
  holder->SetActive(true);
  // On, off, on again: two activations and one deactivation.
  EXPECT_EQ(*on, 2);
  EXPECT_EQ(*off, 1);
}

TEST_F(WidgetTest, BoxColliderSizingTakesTheSpriteSizeAtTheEndOfTheFirstFrame) {
  GameObject* pipe = engine.CreateObject("Pipe");
  pipe->AddComponent<SpriteRenderer>(MakeSprite("pipe", 52, 320));
  auto* box = pipe->AddComponent<BoxCollider2D>();
  pipe->AddComponent<BoxColliderSizing>();
  // The collider still has its initial size here, because the sizing waits for the end of the
  // frame.
  EXPECT_FLOAT_EQ(box->GetSize().x, 1);
  engine.Step();
  // Sprite pixels become world units at 100 per unit: 52 / 100 = 0.52 and 320 / 100 = 3.2.
  EXPECT_FLOAT_EQ(box->GetSize().x, 0.52f);
  EXPECT_FLOAT_EQ(box->GetSize().y, 3.2f);
}

TEST_F(WidgetTest, SimpleFollowKeepsTheOffsetFromTheTarget) {
  GameObject* target = engine.CreateObject("Target");
  auto* follow = engine.CreateObject("Follower")->AddComponent<SimpleFollow>();
  follow->target = target;
  follow->offset = {1, -2, 0};
  target->GetTransform().SetPosition({5, 5, 0});
  engine.Step();
  // Target plus offset, per axis: 5 + 1 = 6, 5 - 2 = 3, 0 + 0 = 0.
  EXPECT_EQ(follow->GetTransform().GetPosition(), Vector3(6, 3, 0));
}

TEST_F(WidgetTest, MainMenuRegistersAndVersionTextEmpties) {
  auto* menu = engine.CreateObject("Menu")->AddComponent<MainMenu>();
  // The menu registers while it is being added; no frame has to pass.
  EXPECT_EQ(MainMenu::inst.Get(), menu);
  Text* text = nullptr;
  engine.Build([&] {
    GameObject& version = Element("Version", 100, 40).GetGameObject();
    text = version.AddComponent<Text>();
    text->SetText("v1.0.3");
    // Added after the text has its value, so the empty string below is the component's doing.
    version.AddComponent<VersionText>();
  });
  EXPECT_EQ(text->GetText(), "");
}

}  // namespace
}  // namespace tuvari::test
