/*
 * Exercises the smaller interface helpers on the canvas and camera of the shared fixture: sprite
 * players, tweens on UI targets, aspect-ratio fitting, sizers, pivot changes and layout refresh.
 * Many of these helpers act when they are enabled, so tests either configure them inside
 * engine.Build or switch them off and on to apply new settings. Screen-fitting tests change the
 * engine's screen size and read the resulting scaler value. Others step the engine past a duration
 * and compare the widget with hand-worked numbers.
 */
#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "foundation/camera_pixel_perfect_settings.h"
#include "foundation/engine_extension_methods.h"
#include "foundation/extension_methods.h"
#include "foundation/image_animation.h"
#include "foundation/set_canvas_camera.h"
#include "foundation/set_height_to_parent.h"
#include "foundation/set_to_image_height.h"
#include "foundation/sprite_animation.h"
#include "foundation/tween_color.h"
#include "foundation/tween_fade.h"
#include "foundation/tween_move.h"
#include "foundation/tween_ui_width_height.h"
#include "foundation/ui_scaler.h"
#include "tests/foundation/ui_test_canvas.h"

namespace tuvari::test {
namespace {

// Height matters only to the banner test, which sizes an element from it.
SpriteRef NamedSprite(std::string name, float height = 100) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->rect.height = height;
  return s;
}

// A missing sprite reads as an empty name, so it shows up as a failed comparison, not a crash.
std::string NameOf(const SpriteRef& sprite) { return sprite ? sprite->name : ""; }

using UiHelpersTest = UiTestCanvas;

TEST_F(UiHelpersTest, ImageAnimationWithoutDisableOnEndStaysEnabled) {
  ImageAnimation* animation = nullptr;
  Image* image = nullptr;
  engine.Build([&] {
    RectTransform& rect = Element("Icon", 10, 10);
    image = rect.GetGameObject().AddComponent<Image>();
    animation = rect.GetGameObject().AddComponent<ImageAnimation>();
    animation->SetFrames({NamedSprite("a"), NamedSprite("b")});
    animation->IsNeedToDisableOnEnd = false;
  });
  EXPECT_EQ(NameOf(image->GetSprite()), "a");
  // One second is far past the end of two frames; the last sprite stays up because nothing
  // disables the player.
  engine.StepSeconds(1);
  EXPECT_EQ(NameOf(image->GetSprite()), "b");
  EXPECT_TRUE(animation->IsPlaying());  // past the end, still enabled
  // Stop obeys the same flag as reaching the end, so here it leaves the component enabled, and
  // IsPlaying reports just that.
  animation->Stop();
  EXPECT_TRUE(animation->IsPlaying());
  animation->IsNeedToDisableOnEnd = true;
  animation->Stop();
  EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(UiHelpersTest, SpriteAnimationFeedsItsImageEachSteppedFrame) {
  // Indexing the returned pointer with [0] and taking the address yields the same pointer.
  Image* mirror = &Element("Mirror", 10, 10).GetGameObject().AddComponent<Image>()[0];
  SpriteRenderer* renderer = nullptr;
  engine.Build([&] {
    GameObject* bird = engine.CreateObject("Bird");
    renderer = bird->AddComponent<SpriteRenderer>();
    auto* animation = bird->AddComponent<SpriteAnimation>();
    animation->SetFrames({NamedSprite("up"), NamedSprite("down")});
    // The image sits on a different object, so it changes only if the player passes its sprite on.
    animation->_image = mirror;
    animation->Loop = true;
  });
  EXPECT_EQ(NameOf(renderer->GetSprite()), "up");
  // Just over one tenth of a second moves the player on by one frame, and both outputs must show
  // it.
  engine.StepSeconds(0.11);
  EXPECT_EQ(NameOf(renderer->GetSprite()), "down");
  EXPECT_EQ(NameOf(mirror->GetSprite()), "down");
}

TEST_F(UiHelpersTest, InterfaceTweensRestoreTheirCreationValues) {
  Image* image = nullptr;
  CanvasGroup* group = nullptr;
  RectTransform* rect = nullptr;
  GameObject* panel = nullptr;
  engine.Build([&] {
    rect = &Element("Panel", 100, 50);
    panel = &rect->GetGameObject();
    rect->SetAnchoredPosition({10, 20});
    // Set after the anchored position to give the element a z of 7, which the move must leave
    // alone.
    rect->GetTransform().SetLocalPosition({10, 20, 7});
    image = panel->AddComponent<Image>();
    image->SetColor({1, 0, 0, 1});
    group = panel->AddComponent<CanvasGroup>();
    auto* color = panel->AddComponent<TweenColor>();
    color->_TargetComponent = image;
    color->_ColorTo = {0, 0, 1, 0.5f};
    // No end value is given, so the fade runs to its default of 0, as checked below.
    auto* fade = panel->AddComponent<TweenFade>();
    fade->_TargetComponent = group;
    auto* size = panel->AddComponent<TweenUIWidthHeight>();
    size->_TargetComponent = rect;
    size->_SizeTo = {300, 150};
    auto* move = panel->AddComponent<TweenMove>();
    // With a RectTransform as target the tween drives the anchored position, not the world
    // position.
    move->_TargetComponent = rect;
    move->_MoveTo = {200, 400, 99};
    // Fetching by the base type reaches all four tweens, and they get their duration before the
    // hooks start them.
    for (TweenParent* t : panel->GetComponents<TweenParent>()) t->_Duration = 1;
  });
  engine.StepSeconds(1.1);
  EXPECT_EQ(image->GetColor(), Color(0, 0, 1, 0.5f));
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_EQ(rect->GetSizeDelta(), Vector2(300, 150));
  EXPECT_EQ(rect->GetAnchoredPosition(), Vector2(200, 400));
  EXPECT_FLOAT_EQ(rect->GetTransform().GetLocalPosition().z, 7);  // z of the target is not used

  // One deactivation has to undo four tweens on the same object, each restoring only its own
  // property.
  panel->SetActive(false);
  EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_EQ(rect->GetSizeDelta(), Vector2(100, 50));
  EXPECT_EQ(rect->GetAnchoredPosition(), Vector2(10, 20));
}

TEST_F(UiHelpersTest, FadeTakesTextsAndSizeSkipsTheEnabledEvent) {
  Text* text = nullptr;
  int enabledEvents = 0;
  engine.Build([&] {
    RectTransform& rect = Element("Label", 100, 50);
    text = rect.GetGameObject().AddComponent<Text>();
    auto* fade = rect.GetGameObject().AddComponent<TweenFade>();
    fade->_TargetComponent = text;
    fade->_FadeTo = 0.25f;
    fade->_Duration = 0.5f;
    fade->OnEnabled.Add([&] { ++enabledEvents; });
    auto* size = rect.GetGameObject().AddComponent<TweenUIWidthHeight>();
    size->_TargetComponent = &rect;
    // The size tween does not raise this event, so the expected count of 1 comes from the fade
    // alone.
    size->OnEnabled.Add([&] { ++enabledEvents; });
    // A kind the colour tween does not animate: nothing is built.
    auto* color = rect.GetGameObject().AddComponent<TweenColor>();
    color->_TargetComponent = &rect;
  });
  // Past the fade's half second, so the text's alpha has reached its end value.
  engine.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(text->GetAlpha(), 0.25f);
  EXPECT_EQ(enabledEvents, 1);
  EXPECT_FALSE(text->GetGameObject().GetComponent<TweenColor>()->tween.IsActive());
}

TEST_F(UiHelpersTest, UIScalerMatchesPerAspectClass) {
  struct Case {
    int width, height;
    float match;
  };
  // Width over height picks the class: 1080 / 1920 is 9:16 and 1000 / 2000 is 9:18. A size such as
  // 800 x 1000, at 0.8, matches no class and gets 1.
  const Case cases[] = {
      {1080, 1920, 0.2f},   // NineSixteen: its setting
      {1000, 2000, 0.7f},   // NineEighteen
      {1080, 2220, 0},      // S9
      {1000, 2166, 0},      // Iphone12 ignores its setting
      {800, 1000, 1},       // Zero
  };
  for (const Case& c : cases) {
    engine.SetScreenSize(c.width, c.height);
    auto* scaler = canvas->GetOrAddComponent<CanvasScaler>();
    // The component is added in the first case and reused in the others, so no case may depend on
    // a value left by the one before.
    auto* fit = canvas->GetOrAddComponent<UIScaler>();
    fit->NineSixteen = 0.2f;
    fit->NineEighteen = 0.7f;
    fit->Iphone12 = 0.9f;
    // Enabling is what applies the match, so the switch off and on makes it read the new screen
    // size and settings.
    fit->SetEnabled(false);
    fit->SetEnabled(true);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match) << c.width << "x" << c.height;
  }
  // A value outside the enum falls back to 0.5. The scaler here belongs to no object, so the
  // lookup cannot rely on one.
  EXPECT_FLOAT_EQ(UIScaler().MatchFor(static_cast<AspectRatios>(42)), 0.5f);
}

TEST_F(UiHelpersTest, PixelPerfectSettingsApplyTheClassRecordAfterATenth) {
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  auto* settings = engine.CreateObject("Pixel")->AddComponent<CameraPixelPerfectSettings>();
  settings->_Scaler = scaler;
  settings->_Camera = camera;
  // Starts disabled so that the check below proves the fit switched it on.
  camera->SetEnabled(false);
  // Each record gets its own scalar, so the applied value identifies the record: 0.9 means index
  // 9, NineEighteen, which suits the fixture's 1000 x 2000 screen.
  for (int i = 0; i < AspectRatiosCount; ++i)
    settings->_Settings.push_back({std::string(tuvari::NameOf(static_cast<AspectRatios>(i))), {1080, 2160}, 64,
                                   0.1f * static_cast<float>(i)});
  Log::ClearHistory();
  // The first fit waits a tenth of a second, so nothing is applied at 0.05 but a record is by
  // 0.15.
  engine.StepSeconds(0.05);
  EXPECT_EQ(settings->Applied(), nullptr);
  engine.StepSeconds(0.1);
  ASSERT_NE(settings->Applied(), nullptr);
  EXPECT_EQ(settings->Applied()->Name, "NineEighteen");
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.9f);
  EXPECT_TRUE(camera->IsEnabled());
  EXPECT_EQ(Log::History().back().message, "NineEighteen");
}

TEST_F(UiHelpersTest, PixelPerfectSettingsFitAgainWhenTheScreenChangesShape) {
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  auto* settings = engine.CreateObject("Pixel")->AddComponent<CameraPixelPerfectSettings>();
  // No camera is assigned in this test, so fitting also has to work without one.
  settings->_Scaler = scaler;
  for (int i = 0; i < AspectRatiosCount; ++i)
    settings->_Settings.push_back({std::string(tuvari::NameOf(static_cast<AspectRatios>(i))), {1080, 1920}, 100,
                                   0.05f * static_cast<float>(i)});
  // This shape is replaced before the first fit is due, so it must never be applied. The next
  // size, 768 / 1024 = 0.75, is the one found.
  engine.SetScreenSize(720, 1600);
  engine.StepSeconds(0.05);
  engine.SetScreenSize(768, 1024);  // before the first fit: the first fit reads the shape it finds
  engine.StepSeconds(0.1);
  ASSERT_NE(settings->Applied(), nullptr);
  EXPECT_EQ(settings->Applied()->Name, "ThreeFour");
  struct Case {
    int width, height;
    const char* shape;
  };
  // Neighbouring cases differ in shape, so each must cause a new fit. The small 540 x 960 still
  // counts as NineSixteen because only the ratio matters.
  const Case cases[] = {{1170, 2532, "Iphone12"}, {1080, 2400, "Zero"}, {540, 960, "NineSixteen"}, {1080, 2220, "S9"}};
  for (const Case& c : cases) {
    engine.SetScreenSize(c.width, c.height);
    // After the first fit a changed screen is picked up within one step, with no further wait of a
    // tenth.
    engine.Step();
    ASSERT_NE(settings->Applied(), nullptr);
    EXPECT_EQ(settings->Applied()->Name, c.shape) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, settings->Applied()->Scalar) << c.shape;
  }
  // A fit logs the name of its record, so an empty history after three steps means that none ran.
  Log::ClearHistory();
  engine.StepFrames(3);
  EXPECT_TRUE(Log::History().empty()) << "an unchanged screen is not fitted again";
}

TEST_F(UiHelpersTest, CanvasCameraAndRectangleSizers) {
  canvas->AddComponent<SetCanvasCamera>();
  // The camera is assigned as soon as the component is added, before any step.
  EXPECT_EQ(canvas->GetComponent<Canvas>()->worldCamera.Get(), camera);

  RectTransform& parent = Element("Bar", 400, 80);
  RectTransform& child = Element("Square", 10, 30, &parent.GetGameObject());
  auto* sizer = child.GetGameObject().AddComponent<SetHeightToParent>();
  // The width comes from the parent's height, not its width: 80 x 1 = 80 here, and 80 x 0.5 = 40
  // with the new factor. The child's own height of 30 stays.
  EXPECT_FLOAT_EQ(child.GetRect().width, 80);  // the default factor, at once when added
  sizer->_DivisionFactor = 0.5f;
  // Writing the factor alone changes nothing on screen; enabling again applies it.
  sizer->SetEnabled(false);
  sizer->SetEnabled(true);
  EXPECT_FLOAT_EQ(child.GetRect().width, 40);
  EXPECT_FLOAT_EQ(child.GetRect().height, 30);

  RectTransform& banner = Element("Banner", 300, 10);
  banner.GetGameObject().AddComponent<Image>()->SetSprite(NamedSprite("banner", 120));
  banner.GetGameObject().AddComponent<SetToImageHeight>();
  // The step gives the sizer its chance to run; it takes the sprite's height of 120 and leaves the
  // width at 300.
  engine.Step();
  EXPECT_FLOAT_EQ(banner.GetRect().height, 120);
  EXPECT_FLOAT_EQ(banner.GetRect().width, 300);
}

TEST_F(UiHelpersTest, SetPivotKeepsTheRectangleInPlace) {
  RectTransform& rect = Element("Card", 100, 50);
  rect.SetAnchoredPosition({30, 40});
  // The scale makes the correction harder: going from the centre to the corner shifts the pivot by
  // 50 x 2 = 100 and 25 x 2 = 50 units. Without the factor of 2 the card would jump.
  rect.GetTransform().SetLocalScale({2, 2, 1});
  Rect before = rect.GetWorldRect();
  ExtensionMethods::SetPivot(&rect, ExtensionMethods::PivotPresets::BottomLeft);
  EXPECT_EQ(rect.GetPivot(), Vector2(0, 0));
  Rect after = rect.GetWorldRect();
  EXPECT_NEAR(after.x, before.x, 1e-3f);
  EXPECT_NEAR(after.y, before.y, 1e-3f);
  // A preset value that the method does not handle must leave the pivot where it was.
  ExtensionMethods::SetPivot(&rect, static_cast<ExtensionMethods::PivotPresets>(9));
  EXPECT_EQ(rect.GetPivot(), Vector2(0, 0));
  // No result to compare: a null rectangle just has to return without crashing.
  ExtensionMethods::SetPivot(nullptr, 1, 1);
}

// Counts how often a rebuild lays it out.
class CountingGroup final : public LayoutGroup {
 public:
  int layouts = 0;
  // Only the horizontal pass is counted, so one rebuild adds one and not two.
  void SetLayoutHorizontal() override { ++layouts; }
  void SetLayoutVertical() override {}

 protected:
  void AppendSettings(std::vector<double>& /*out*/) const override {}
};

TEST_F(UiHelpersTest, RecursiveLayoutRefreshRebuildsTheRootTwice) {
  RectTransform& root = Element("List", 100, 100);
  RectTransform& item = Element("Item", 100, 20, &root.GetGameObject());
  // Inactive from the start, to show that the refresh reaches children which ordinary layout would
  // pass over.
  item.GetGameObject().SetActive(false);
  auto* rootGroup = root.GetGameObject().AddComponent<CountingGroup>();
  auto* itemGroup = item.GetGameObject().AddComponent<CountingGroup>();
  // Lets any layout work left over from building the list finish before the counters are zeroed.
  engine.Step();
  rootGroup->layouts = itemGroup->layouts = 0;
  EngineExtensionMethods::RefreshLayoutGroupsImmediateAndRecursive(nullptr, root.GetGameObject());
  // The root is rebuilt twice, while for the nested group it is enough to be reached at all.
  EXPECT_EQ(rootGroup->layouts, 2);
  EXPECT_GE(itemGroup->layouts, 1);  // reached although inactive

  // An object without a layout group has nothing to rebuild; the call must return quietly and
  // leave the unrelated list's count at 2.
  RectTransform& plain = Element("Plain", 10, 10);
  EngineExtensionMethods::RefreshLayoutGroupsImmediateAndRecursive(nullptr, plain.GetGameObject());
  EXPECT_EQ(rootGroup->layouts, 2);
}

}  // namespace
}  // namespace tuvari::test
