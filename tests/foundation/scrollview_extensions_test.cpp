/*
 * Drives the scroll-focus helpers against a real ScrollRect on a test canvas: first the target
 * calculation, then the immediate focus, then the eased coroutines that the engine steps frame by
 * frame. Expected positions are normalised, 0 at the left end of the content and 1 at the right.
 * The coroutines share two static fields, a running count and a cancel flag, and these outlive a
 * single test, so SetUp resets them. The later tests read both fields to see when one scroll cuts
 * another short and whether the count returns to zero.
 */
#include "foundation/scrollview_extensions.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "engine/ui/scroll_rect.h"
#include "tests/foundation/ui_test_canvas.h"

namespace tuvari::test {
namespace {

// Matches the whole message exactly, so the number formatting in an expected line is part of what
// is tested.
bool Logged(const std::string& line) {
  for (const LogMessage& m : Log::History())
    if (m.message == line) return true;
  return false;
}

// A 400 x 400 viewport with a 1200 x 400 content strip, bottom-left corners
// together (normalised position (0, 0)).
class ScrollviewExtensionsTest : public UiTestCanvas {
 protected:
  ScrollRect* view = nullptr;
  RectTransform* content = nullptr;

  void SetUp() override {
    // The base class creates the canvas that MakeView puts its elements under, so it has to run
    // first.
    UiTestCanvas::SetUp();
    Log::ClearHistory();
    // Statics keep their values between tests; a leftover count or flag would upset the exact
    // values expected below.
    ScrollviewExtensions::runningLerpCoroutine = 0;
    ScrollviewExtensions::cancelOutPreviousCoroutine = false;
    std::tie(view, content) = MakeView("View");
  }

  std::pair<ScrollRect*, RectTransform*> MakeView(const std::string& name) {
    RectTransform& viewport = Element(name, 400, 400);
    RectTransform& strip = Element(name + "Content", 1200, 400, &viewport.GetGameObject());
    // Anchors and pivot in the corner make an anchored position of (0, 0) line up the two
    // bottom-left corners. The strip can then travel 1200 - 400 = 800 units, so a normalised 0.5
    // means 400 units.
    strip.SetAnchors({0, 0}, {0, 0});
    strip.SetPivot({0, 0});
    strip.SetAnchoredPosition({0, 0});
    auto* scroll = viewport.GetGameObject().AddComponent<ScrollRect>();
    scroll->content = &strip;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // With inertia off the content does not drift on by itself while the engine steps.
    scroll->inertia = false;
    return {scroll, &strip};
  }

  // An item whose centre sits at `centre`, content units from the content's bottom-left corner.
  RectTransform& Item(Vector2 centre) {
    RectTransform& item = Element("Item", 100, 100, &content->GetGameObject());
    // Anchored to the content's corner, the position counts from there even when a test moves the
    // content's pivot.
    item.SetAnchors({0, 0}, {0, 0});
    item.SetAnchoredPosition(centre);
    return item;
  }
};

// The target is the point minus half the viewport, divided by the scrollable length and clamped to
// 0..1. Point 100 gives (100 - 200) / 800 = -0.125, so 0; point 1150 gives 950 / 800 = 1.1875, so
// 1.
TEST_F(ScrollviewExtensionsTest, APointIsCentredAndClampedToTheContentEnds) {
  struct Case {
    float pointX;
    float scale;
    float expectedX;
  };
  const Case cases[] = {
      {100, 1, 0},       // closer than half a viewport to the left edge
      {600, 1, 0.5f},    // (600 - 200) / (1200 - 400)
      {1150, 1, 1},      // near the right edge
      {400, 2, 0.3f},    // scaled content: (800 - 200) / (2400 - 400)
  };
  for (const Case& c : cases) {
    content->GetTransform().SetLocalScale({c.scale, 1, 1});
    // The y of 300 must have no effect: content 400 high in a 400 viewport leaves no vertical
    // range to divide by.
    const Vector2 target = ScrollviewExtensions::CalculateFocusedScrollPosition(*view, Vector2{c.pointX, 300});
    EXPECT_NEAR(target.x, c.expectedX, 1e-4f) << c.pointX << " at scale " << c.scale;
    EXPECT_FLOAT_EQ(target.y, 0) << "content no taller than the viewport keeps y";
  }
}

TEST_F(ScrollviewExtensionsTest, AnAxisThatDoesNotScrollKeepsItsCurrentValue) {
  view->SetHorizontalNormalizedPosition(0.25f);
  view->horizontal = false;
  // With scrolling enabled this point would give (1100 - 200) / 800, clamped to 1, so 0.25 shows
  // that the disabled axis was left alone.
  const Vector2 target = ScrollviewExtensions::CalculateFocusedScrollPosition(*view, Vector2{1100, 0});
  EXPECT_NEAR(target.x, 0.25f, 1e-4f);

  // The scrollable length is now 300 - 400 = -100, and the helper has to return the current value
  // instead of dividing by it.
  content->SetSizeDelta({300, 400});  // narrower than the viewport
  view->horizontal = true;
  EXPECT_NEAR(ScrollviewExtensions::CalculateFocusedScrollPosition(*view, Vector2{250, 0}).x,
              view->GetHorizontalNormalizedPosition(), 1e-4f);
}

TEST_F(ScrollviewExtensionsTest, FocusOnItemPutsTheItemUnderTheViewportCentre) {
  content->SetPivot({0.5f, 0.5f});  // measured from the bottom-left corner all the same
  // A centre pivot at (600, 200) puts the 1200 x 400 strip back with its corner on the viewport's,
  // so the expected value is (900 - 200) / 800 = 0.875.
  content->SetAnchoredPosition({600, 200});
  RectTransform& item = Item({900, 200});
  EXPECT_NEAR(ScrollviewExtensions::CalculateFocusedScrollPosition(*view, item).x, 0.875f, 1e-4f);
  ScrollviewExtensions::FocusOnItem(*view, item);
  // Comparing world centres checks the visible result independently of the normalised formula.
  EXPECT_NEAR(item.GetWorldCenter().x, view->GetViewRect().GetWorldCenter().x, 0.05f);
}

TEST_F(ScrollviewExtensionsTest, FocusAtPointLogsThePointAndTheTarget) {
  ScrollviewExtensions::FocusAtPoint(*view, {600, 50});
  EXPECT_TRUE(Logged("Focusing at point: (600.00, 50.00), Target Position: (0.50, 0.00)"));
  EXPECT_NEAR(view->GetHorizontalNormalizedPosition(), 0.5f, 1e-3f);
}

TEST_F(ScrollviewExtensionsTest, AnEasedScrollAtSpeedTwoTakesHalfASecondEvenWithTheClockStopped) {
  // The second pass stops game time, so the scroll has to advance on unscaled time to finish.
  for (float timeScale : {1.0f, 0.0f}) {
    SCOPED_TRACE(timeScale);
    view->SetHorizontalNormalizedPosition(0);
    Time::SetTimeScale(timeScale);
    // Speed is the inverse of the duration: 1 / 2 = 0.5 seconds. The steps below read it at 0.25,
    // 0.45 and 0.55 seconds, before and after the end.
    view->StartCoroutine(ScrollviewExtensions::FocusAtPointCoroutine(*view, {1000, 0}, 2));  // target 1
    // The count has already gone up when StartCoroutine returns, before any engine step.
    EXPECT_EQ(ScrollviewExtensions::runningLerpCoroutine, 1);
    engine.StepSeconds(0.25);
    // Eased out: three quarters of the way after half the time.
    EXPECT_NEAR(view->GetHorizontalNormalizedPosition(), 0.75f, 0.03f);
    engine.StepSeconds(0.2);
    EXPECT_LT(view->GetHorizontalNormalizedPosition(), 1);
    engine.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(view->GetHorizontalNormalizedPosition(), 1);
    EXPECT_EQ(ScrollviewExtensions::runningLerpCoroutine, 0);
  }
  EXPECT_TRUE(Logged("Starting lerp from (0.00, 0.00) to (1.00, 0.00) at speed 2"));
}

TEST_F(ScrollviewExtensionsTest, ASecondFocusMakesTheRunningScrollJumpToItsOwnTarget) {
  // The count and flag are shared by all views, so a focus on one view affects a scroll running on
  // another. Two views let the snap and the easing be told apart.
  auto [other, otherContent] = MakeView("Other");
  view->StartCoroutine(ScrollviewExtensions::FocusAtPointCoroutine(*view, {600, 0}, 1));  // target 0.5
  engine.StepFrames(3);
  other->StartCoroutine(ScrollviewExtensions::FocusAtPointCoroutine(*other, {1000, 0}, 1));
  EXPECT_EQ(ScrollviewExtensions::runningLerpCoroutine, 2);
  EXPECT_TRUE(ScrollviewExtensions::cancelOutPreviousCoroutine);

  // In this one step the first scroll sees the flag, jumps to 0.5, lowers the count to 1 and
  // clears the flag, so the second scroll is not cut short as well.
  engine.Step();
  EXPECT_NEAR(view->GetHorizontalNormalizedPosition(), 0.5f, 1e-3f);  // snapped
  EXPECT_LT(other->GetHorizontalNormalizedPosition(), 0.2f);           // still easing
  EXPECT_EQ(ScrollviewExtensions::runningLerpCoroutine, 1);
  EXPECT_FALSE(ScrollviewExtensions::cancelOutPreviousCoroutine);

  engine.StepSeconds(1.1);
  EXPECT_NEAR(other->GetHorizontalNormalizedPosition(), 1, 1e-3f);
  EXPECT_EQ(ScrollviewExtensions::runningLerpCoroutine, 0);
}

TEST_F(ScrollviewExtensionsTest, FocusOnItemRunsItsCallbackOnceAndCopesWithoutOne) {
  RectTransform& item = Item({1000, 200});
  int calls = 0;
  // Speed 4 lasts 0.25 seconds, so the callback must still be waiting at 0.2 and have run by 0.3.
  view->StartCoroutine(ScrollviewExtensions::FocusOnItemCoroutine(*view, item, 4, [&] { ++calls; }));
  engine.StepSeconds(0.2);
  EXPECT_EQ(calls, 0);
  engine.StepSeconds(0.1);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(view->GetHorizontalNormalizedPosition(), 1, 1e-3f);

  view->SetHorizontalNormalizedPosition(0);
  // An empty callback must not be invoked; the coroutine still has to reach its end and lower the
  // count.
  Coroutine plain = view->StartCoroutine(ScrollviewExtensions::FocusOnItemCoroutine(*view, item, 4, nullptr));
  engine.StepSeconds(0.3);
  EXPECT_TRUE(plain.IsDone());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ScrollviewExtensions::runningLerpCoroutine, 0);
}

TEST_F(ScrollviewExtensionsTest, AScrollStoppedWithItsHostDoesNotCutTheNextOneShort) {
  GameObject* host = engine.CreateObject("Host");
  auto* hostComponent = host->AddComponent<ScrollRect>();
  hostComponent->StartCoroutine(ScrollviewExtensions::FocusAtPointCoroutine(*view, {1000, 0}, 1));
  engine.StepFrames(2);
  // Deactivating the host stops the coroutine midway, so the count has to be given back without
  // the scroll reaching its end. Left at 1, it would make the next focus look like a second one
  // and snap.
  host->SetActive(false);
  EXPECT_EQ(ScrollviewExtensions::runningLerpCoroutine, 0);

  // The stopped scroll has already moved the view a little, so it starts again from 0.
  view->SetHorizontalNormalizedPosition(0);
  view->StartCoroutine(ScrollviewExtensions::FocusAtPointCoroutine(*view, {1000, 0}, 1));
  engine.Step();
  EXPECT_LT(view->GetHorizontalNormalizedPosition(), 0.1f);  // eased, not snapped
}

TEST_F(ScrollviewExtensionsTest, ANonPositiveSpeedEndsAtTheTargetInsteadOfRunningForever) {
  // A speed of 0 gives no finite duration, so the scroll has to finish at its target, (600 - 200)
  // / 800 = 0.5, within two frames.
  Coroutine scroll = view->StartCoroutine(ScrollviewExtensions::FocusAtPointCoroutine(*view, {600, 0}, 0));
  engine.StepFrames(2);
  EXPECT_TRUE(scroll.IsDone());
  EXPECT_NEAR(view->GetHorizontalNormalizedPosition(), 0.5f, 1e-3f);
  EXPECT_EQ(ScrollviewExtensions::runningLerpCoroutine, 0);
}

TEST_F(ScrollviewExtensionsTest, AScrollStartedWithoutAFocusNeverTakesTheCountBelowZero) {
  // Started directly, this scroll was never counted, so its end has nothing to subtract. A count
  // of -1 would let the two focuses below reach only 1, and the flag would stay unset.
  view->StartCoroutine(ScrollviewExtensions::LerpToScrollPositionCoroutine(*view, {1, 0}, 10));
  engine.StepSeconds(0.2);
  EXPECT_EQ(ScrollviewExtensions::runningLerpCoroutine, 0);
  // So a later pair of focuses still applies the cut-short rule.
  view->StartCoroutine(ScrollviewExtensions::FocusAtPointCoroutine(*view, {600, 0}, 1));
  view->StartCoroutine(ScrollviewExtensions::FocusAtPointCoroutine(*view, {1000, 0}, 1));
  EXPECT_TRUE(ScrollviewExtensions::cancelOutPreviousCoroutine);
}

}  // namespace
}  // namespace tuvari::test
