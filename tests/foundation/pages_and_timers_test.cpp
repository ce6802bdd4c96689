/*
 * Checks swipe paging, a countdown timer, sprite sets with their manager, and a two-line popup.
 * The paging tests queue pointer events and step the engine, then compare the page index with the
 * content's x; the timer tests advance engine time and read back text, state and log lines. The
 * remaining tests mostly call the widgets directly, without stepping frames.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "foundation/countdown_timer.h"
#include "foundation/scroller_swipe.h"
#include "foundation/simple_popup.h"
#include "foundation/simple_sprite_manager.h"
#include "foundation/sprite_set.h"
#include "tests/foundation/widget_test_support.h"

namespace tuvari::test {
namespace {

// Three pages 1000 units apart.
class ScrollerSwipeTest : public WidgetTest {
 protected:
  ScrollerSwipe* pager = nullptr;
  RectTransform* content = nullptr;

  void SetUp() override {
    WidgetTest::SetUp();
    content = &Element("Pages", 3000, 500);
    pager = content->GetGameObject().AddComponent<ScrollerSwipe>();
    pager->content = content;
    // The content moves left as the index grows, so page 1 rests at x = -1000 and page 2 at -2000.
    pager->targetLocalPositions = {{0, 0, 0}, {-1000, 0, 0}, {-2000, 0, 0}};
    content->GetTransform().SetLocalPosition({0, 0, 0});
    engine.Step();
  }

  // A press, one frame later a release `dx` pixels to the side.
  void Swipe(float dx) {
    input->QueuePointer(PointerPhase::Down, {500, 1000});
    engine.Step();
    // Move and release are handled in the same step, so the page change has begun when Swipe
    // returns.
    input->QueuePointer(PointerPhase::Move, {500 + dx, 1000});
    input->QueuePointer(PointerPhase::Up, {500 + dx, 1000});
    engine.Step();
  }
  float X() const { return content->GetTransform().GetLocalPosition().x; }
};

TEST_F(ScrollerSwipeTest, ALeftSwipeGlidesToTheNextPageAndLandsExactly) {
  Swipe(-120);
  EXPECT_EQ(pager->currentIndex, 1);
  EXPECT_TRUE(pager->IsMoving());
  // One frame of the glide has run: the content has left 0 but must not have jumped to -1000.
  EXPECT_LT(X(), 0);
  EXPECT_GT(X(), -1000);
  engine.StepSeconds(2);
  EXPECT_FALSE(pager->IsMoving());
  EXPECT_FLOAT_EQ(X(), -1000);
  Swipe(120);
  engine.StepSeconds(2);
  EXPECT_EQ(pager->currentIndex, 0);
  EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(ScrollerSwipeTest, SwipesAtTheThresholdOrPastTheEndsChangeNothing) {
  // The distance has to exceed 50: a swipe of exactly -50 on page 0 would otherwise lead to page
  // 1.
  Swipe(-50);
  Swipe(50);
  EXPECT_EQ(pager->currentIndex, 0);
  Swipe(80);  // rightwards on the first page
  EXPECT_EQ(pager->currentIndex, 0);
  EXPECT_FALSE(pager->IsMoving());

  // Set directly, without moving the content, so the refusal below depends on the index and not on
  // where the pages lie.
  pager->currentIndex = 2;
  Swipe(-80);  // leftwards on the last page
  EXPECT_EQ(pager->currentIndex, 2);
  EXPECT_FALSE(pager->IsMoving());
}

TEST_F(ScrollerSwipeTest, APressDuringAPageMoveIsNotMeasuredFromAnOlderPress) {
  Swipe(-120);
  ASSERT_TRUE(pager->IsMoving());
  input->QueuePointer(PointerPhase::Down, {900, 1000});  // ignored: a move runs
  engine.StepSeconds(2);
  ASSERT_FALSE(pager->IsMoving());
  // Measured from the ignored press at 900 this is only 10 pixels. Measured from the swipe's press
  // at 500 it would be 410, past the threshold, and would turn back to page 0.
  input->QueuePointer(PointerPhase::Up, {910, 1000});
  engine.Step();
  EXPECT_EQ(pager->currentIndex, 1);
  EXPECT_FALSE(pager->IsMoving());
}

class CountdownTimerTest : public WidgetTest {
 protected:
  CountdownTimer* timer = nullptr;
  void SetUp() override {
    WidgetTest::SetUp();
    timer = engine.CreateObject("Timer")->AddComponent<CountdownTimer>();
  }
};

TEST_F(CountdownTimerTest, ResetRunsAMinuteDownAndFinishesOnce) {
  EXPECT_FALSE(timer->timerIsRunning);
  EXPECT_EQ(CountdownTimer::Instance(), timer);
  timer->ResetTimer();
  EXPECT_EQ(timer->GetTimeRemaining(), "60");
  engine.StepSeconds(59.4);
  EXPECT_EQ(timer->GetTimeRemaining(), "1");  // 0.6 s shows as a whole second
  // This already holds with 0.6 s left, while the finishing message waits until the clock has run
  // out.
  EXPECT_TRUE(timer->IsTimerFinished());
  EXPECT_EQ(CountLogged("Timer has finished!"), 0);
  engine.StepSeconds(1);
  EXPECT_FALSE(timer->timerIsRunning);
  // The second just stepped is longer than the 0.6 s left, so the time is held at 0 instead of
  // ending near -0.4.
  EXPECT_FLOAT_EQ(timer->timeRemaining, 0);
  EXPECT_EQ(timer->GetTimeRemaining(), "0");
  // Another second after the end shows that the message is not logged again.
  engine.StepSeconds(1);
  EXPECT_EQ(CountLogged("Timer has finished!"), 1);
}

TEST_F(CountdownTimerTest, LongTimesShowGroupSeparators) {
  timer->timeRemaining = 1234.4f;
  // Rounds to the nearest second, not up: 1234.4 gives 1,234, as 0.6 gives 1.
  EXPECT_EQ(timer->GetTimeRemaining(), "1,234");
  EXPECT_FALSE(timer->IsTimerFinished());
}

SpriteRef Named(const std::string& name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  return sprite;
}

TEST_F(WidgetTest, SpriteSetsGiveTheirFramesAndRejectOtherIndexes) {
  const SpriteSet set{Named("up"), Named("mid"), Named("down")};
  EXPECT_EQ(set.GetSprite(0)->name, "up");
  EXPECT_EQ(set.GetSprite(2)->name, "down");
  // The nearest indexes on either side of the valid 0 to 2; each gives null and one log line.
  for (int bad : {-1, 3}) {
    EXPECT_EQ(set.GetSprite(bad), nullptr);
  }
  EXPECT_EQ(CountLogged("Index out of range. Must be 0, 1, or 2."), 2);
  const auto cycle = set.GetSprites();
  ASSERT_EQ(cycle.size(), 4u);
  // The middle sprite is the same object in places 1 and 3, so playing the four frames in a loop
  // passes through it in both directions.
  EXPECT_EQ(cycle[1], cycle[3]);
  EXPECT_EQ(cycle[3]->name, "mid");
}

TEST_F(WidgetTest, SimpleSpriteManagerGivesTheFirstSetsCycleOrNothing) {
  GameObject* holder = engine.CreateObject("Sprites");
  // Switched off before the manager is added, so the lookup cannot rely on the object ever having
  // been active.
  holder->SetActive(false);
  auto* manager = holder->AddComponent<SimpleSpriteManager>();
  EXPECT_EQ(SimpleSpriteManager::Instance(), manager) << "found on an inactive object";
  EXPECT_TRUE(manager->GetSprites().empty());
  // The second set is there to show that only the first one supplies frames.
  manager->spriteSets = {{Named("a"), Named("b"), Named("c")}, {Named("x"), Named("y"), Named("z")}};
  const auto frames = manager->GetSprites();
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames[0]->name, "a");
  EXPECT_EQ(frames[3]->name, "b");
}

TEST_F(WidgetTest, SimplePopupWritesBothTexts) {
  GameObject& popup = Element("Popup", 600, 400).GetGameObject();
  auto* widget = popup.AddComponent<SimplePopup>();
  widget->title = Element("Title", 600, 80, &popup).GetGameObject().AddComponent<Text>();
  widget->desc = Element("Desc", 600, 200, &popup).GetGameObject().AddComponent<Text>();
  // The first argument goes to the title and the second to the description; both fields have to be
  // wired beforehand.
  widget->SetTexts("Oops", "Try again later.");
  EXPECT_EQ(widget->title->GetText(), "Oops");
  EXPECT_EQ(widget->desc->GetText(), "Try again later.");
}

}  // namespace
}  // namespace tuvari::test
