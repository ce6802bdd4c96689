/*
 * Drives small animated components on simulated time and reads their effect from the graphic
 * beside them, such as fill, visibility, text, alpha or material offset. Make builds the element,
 * its graphic and the component in one Build call. Some tests then hand over further references,
 * which has to happen before the first step. Comments below give times as totals since the
 * component was made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "foundation/auto_fill.h"
#include "foundation/blink_image.h"
#include "foundation/blink_text.h"
#include "foundation/fps_counter.h"
#include "foundation/infinite_scroll.h"
#include "foundation/loading_text.h"
#include "foundation/logo.h"
#include "foundation/scroll_texture.h"
#include "foundation/simple_rotate.h"
#include "foundation/smooth_transition.h"
#include "tests/foundation/widget_test_support.h"

namespace tuvari::test {
namespace {

class AnimatedLooksTest : public WidgetTest {
 protected:
  // An element carrying a graphic G and the component C, woken together.
  template <class C, class G>
  std::pair<C*, G*> Make(const std::function<void(C&)>& configure = {}) {
    C* component = nullptr;
    G* graphic = nullptr;
    engine.Build([&] {
      GameObject& object = Element("Look", 100, 100).GetGameObject();
      // The graphic goes on before the component, and configure runs before Build ends, so a
      // component that looks for its graphic or reads its settings on waking finds both.
      graphic = object.AddComponent<G>();
      component = object.AddComponent<C>();
      if (configure) configure(*component);
    });
    // The element owns both, so the pointers hold until it is destroyed.
    return {component, graphic};
  }
};

// The samples fall at 0.2 s (still waiting), 0.65 s (more than half full) and 1.05 s (full).
TEST_F(AnimatedLooksTest, AutoFillStartsEmptyWaitsAQuarterSecondAndFillsOnEveryEnable) {
  auto [fill, image] = Make<AutoFill, Image>();
  EXPECT_FLOAT_EQ(image->GetFillAmount(), 0);
  engine.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(image->GetFillAmount(), 0);
  engine.StepSeconds(0.45);
  EXPECT_GT(image->GetFillAmount(), 0.5f);
  EXPECT_LT(image->GetFillAmount(), 1);
  engine.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(image->GetFillAmount(), 1);

  // No frame runs between the two calls and the check, so enabling itself has to empty the image.
  // The same 1.05 s then fills it again.
  fill->SetEnabled(false);
  fill->SetEnabled(true);
  EXPECT_FLOAT_EQ(image->GetFillAmount(), 0);
  engine.StepSeconds(1.05);
  EXPECT_FLOAT_EQ(image->GetFillAmount(), 1);
}

TEST_F(AnimatedLooksTest, BlinkImageSwitchesItsOwnImageEveryInterval) {
  auto [blink, image] = Make<BlinkImage, Image>();
  std::vector<bool> seen;
  engine.StepSeconds(0.25);  // sample between the switches
  // Samples fall at 0.75, 1.25, 1.75 and 2.25 s, each midway between switches at multiples of 0.5
  // s.
  for (int i = 0; i < 4; ++i) {
    engine.StepSeconds(0.5);
    seen.push_back(image->IsEnabled());
  }
  // The test never assigns imageToBlink; the component found the image on its own element.
  EXPECT_EQ(blink->imageToBlink.Get(), image);
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
}

TEST_F(AnimatedLooksTest, BlinkTextStopsWhenDisabledAndStartsAgainWhenEnabled) {
  auto [blink, text] = Make<BlinkText, Text>([](BlinkText& b) { b.blinkInterval = 0.25f; });
  engine.StepSeconds(0.3);
  EXPECT_FALSE(text->IsEnabled());
  // Stopping leaves the text as it stood, here hidden. Enabling starts a new interval, so the
  // first switch, 0.25 s later, shows the text again.
  blink->SetEnabled(false);
  engine.StepSeconds(1);
  EXPECT_FALSE(text->IsEnabled());
  blink->SetEnabled(true);
  engine.StepSeconds(0.3);
  EXPECT_TRUE(text->IsEnabled());
}

TEST_F(AnimatedLooksTest, LoadingTextCountsZeroToThreeDotsAndRoundAgain) {
  auto [loading, text] = Make<LoadingText, Text>();
  // The first entry is read before any step of the test, so the text without dots must be there
  // from the start.
  std::vector<std::string> shown{text->GetText()};
  for (int i = 0; i < 4; ++i) {
    engine.StepSeconds(0.1);
    shown.push_back(text->GetText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading"}));
  loading->SetEnabled(false);
  engine.StepSeconds(0.3);
  EXPECT_EQ(text->GetText(), "Loading");
}

TEST_F(AnimatedLooksTest, LogoShinesThreeTimesAndStopsWithTheLogo) {
  auto [logo, image] = Make<Logo, Image>();
  // Before C++20 a lambda cannot capture a structured binding by name, so the pointer is copied
  // under a new one.
  auto shine = [img = image] { return img->GetMaterialFloat(Logo::kShineProperty); };
  EXPECT_FLOAT_EQ(shine(), 0);
  // The samples fall at 0.4 s (not begun), 1.25 s (half), 2.05 s (held at 1), 2.55 s (back at 0)
  // and 7.55 s (all rounds over).
  engine.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(shine(), 0);
  engine.StepSeconds(0.85);  // half way through the first sweep
  EXPECT_NEAR(shine(), 0.5f, 0.05f);
  engine.StepSeconds(0.8);
  EXPECT_FLOAT_EQ(shine(), 1);
  engine.StepSeconds(0.5);  // the second round starts from 0
  EXPECT_FLOAT_EQ(shine(), 0);
  engine.StepSeconds(5);
  EXPECT_FLOAT_EQ(shine(), 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0) << "three rounds, then done";

  // ActiveCount covers all tweens, so the zero above matters: whatever is counted from here on
  // belongs to this second logo, which is destroyed in mid-run.
  auto [second, secondImage] = Make<Logo, Image>();
  engine.StepSeconds(1);
  engine.Destroy(&second->GetGameObject());
  engine.Step();
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(AnimatedLooksTest, SmoothTransitionFadesTheOverlayOutThenSwitchesItOff) {
  auto [fade, overlay] = Make<SmoothTransition, Image>([](SmoothTransition& s) { s.fadeDuration = 1; });
  fade->fadeOverlay = overlay;
  // The alpha of 0.3 is replaced by 1 on the first step, while the red channel keeps its 0.2
  // throughout the fade.
  overlay->SetColor({0.2f, 0.4f, 0.6f, 0.3f});
  engine.Step();
  EXPECT_FLOAT_EQ(overlay->GetAlpha(), 1);
  engine.StepSeconds(0.5);
  EXPECT_NEAR(overlay->GetAlpha(), 0.5f, 0.03f);
  EXPECT_FLOAT_EQ(overlay->GetColor().r, 0.2f);
  engine.StepSeconds(0.55);
  EXPECT_FALSE(overlay->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(overlay->GetAlpha(), 0);
}

TEST_F(AnimatedLooksTest, SimpleRotateTurnsFourDegreesPerGameSecond) {
  auto [rotate, image] = Make<SimpleRotate, Image>();
  engine.StepSeconds(1);
  EXPECT_NEAR(rotate->GetTransform().GetLocalEulerAngles().z, 4, 0.1f);
  // With game time stopped, another second of frames must add no rotation.
  Time::SetTimeScale(0);
  engine.StepSeconds(1);
  EXPECT_NEAR(rotate->GetTransform().GetLocalEulerAngles().z, 4, 0.1f);
}

TEST_F(AnimatedLooksTest, InfiniteScrollJumpsToTheRightOnceAWholeWidthLeft) {
  auto [scroll, image] = Make<InfiniteScroll, Image>();
  scroll->imageRect = &image->GetRectTransform();
  engine.StepSeconds(1);
  EXPECT_NEAR(image->GetRectTransform().GetAnchoredPosition().x, -50, 1);
  // The image moves 50 units a second and is 100 wide. The limit of 90 leaves room for frames that
  // run after the jump to +100.
  engine.StepSeconds(1.0);  // reaches -100: put at +100
  EXPECT_GT(image->GetRectTransform().GetAnchoredPosition().x, 90);
}

TEST_F(AnimatedLooksTest, ScrollTextureMovesOnlyItsOwnCopyOfTheMaterial) {
  auto shared = std::make_shared<Material>("Sky");
  auto [scroll, image] = Make<ScrollTexture, Image>([](ScrollTexture& s) { s.speed = {0.5f, 0}; });
  // Other users of this material would scroll along if the offset were written to it. One second
  // at speed 0.5 must show as 0.5 on the image's own copy and 0 here.
  image->SetSharedMaterial(shared);
  scroll->_image = image;
  engine.StepSeconds(1);
  EXPECT_NEAR(image->GetMaterial()->GetTextureOffset().x, 0.5f, 0.02f);
  EXPECT_NE(image->GetMaterial(), shared);
  EXPECT_FLOAT_EQ(shared->GetTextureOffset().x, 0);
}

TEST_F(AnimatedLooksTest, FPSCounterShowsTheLastFramesRateAtItsRefreshRate) {
  auto [counter, text] = Make<FPSCounter, Text>();
  counter->fpsText = text;
  EXPECT_EQ(Application::TargetFrameRate(), 60);
  engine.StepFrames(2);
  EXPECT_EQ(text->GetText(), "FPS: 60");
  // The cast is unchecked and relies on the test engine running on a SimulatedClock.
  auto& clock = static_cast<SimulatedClock&>(engine.GetClock());
  clock.SetFrameSeconds(1.0 / 20);
  engine.Step();
  EXPECT_EQ(text->GetText(), "FPS: 60") << "not yet time to refresh";
  // The shown rate comes from the last frame alone: an average with the earlier 1/60 s frames
  // would lie above 20.
  engine.StepSeconds(0.11);
  EXPECT_EQ(text->GetText(), "FPS: 20");
}

}  // namespace
}  // namespace tuvari::test
