/*
 * Exercises the earn page's task list at three depths: reading its JSON text, deciding whether one
 * task may be offered, and driving the page's rows from listing through click to payout. The page
 * tests set App::Earn and the profile's completed ids before Show, because a showing builds rows
 * from both and a list once loaded is not built again. A click stores the task's text id in the
 * profile and its int_id in the page's pending list; the feathers follow six seconds later, so
 * those tests step the engine's clock between checks.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/player_prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "meta/earn_data.h"
#include "tests/meta/earn_fixture.h"

namespace tuvari::test {
namespace {

// The three items cover a full task, one with odd value types and one with nothing set. Unknown
// members such as "extra" are skipped, and a null title reads like an absent one.
TEST(EarnDataList, ReadsTheTasksInOrderWithDefaultsForAbsentMembers) {
  const EarnDataList list = EarnDataList::Parse(R"({"earnItems": [
      {"int_id": 7, "title": "JOIN", "url": "https://t.example/a", "id": "join-a", "reward_amount": 300,
       "active": true, "icon": "yt", "reward": "feathers", "extra": [1, 2]},
      {"id": 42, "title": null, "active": 1},
      {}]})");
  ASSERT_EQ(list.earnItems.size(), 3u);
  const EarnData& first = list.earnItems[0];
  EXPECT_EQ(first.int_id, 7);
  EXPECT_EQ(first.title, "JOIN");
  EXPECT_EQ(first.url, "https://t.example/a");
  EXPECT_EQ(first.id, "join-a");
  EXPECT_EQ(first.reward_amount, 300);
  EXPECT_TRUE(first.active);
  EXPECT_TRUE(first.UsesVideoIcon());
  EXPECT_TRUE(first.PaysFeathers());
  EXPECT_EQ(list.earnItems[1].id, "42") << "a numeric id reads as its text";
  EXPECT_EQ(list.earnItems[1].title, "");
  // The number 1 counts as true here, while the text "yes" is refused in the next test.
  EXPECT_TRUE(list.earnItems[1].active);
  const EarnData& empty = list.earnItems[2];
  EXPECT_EQ(empty.int_id, 0);
  EXPECT_EQ(empty.reward_amount, 0);
  EXPECT_FALSE(empty.active);
  EXPECT_FALSE(empty.PaysFeathers());
  EXPECT_FALSE(empty.UsesVideoIcon());

  // An absent or null array means no tasks and is no error; a value of another type in its place
  // throws.
  EXPECT_TRUE(EarnDataList::Parse("{}").earnItems.empty());
  EXPECT_TRUE(EarnDataList::Parse(R"({"earnItems": null})").earnItems.empty());
}

// The error text names the path to the bad value with a zero-based index, so the 5 after one good
// item is reported as earnItems[1]. The value 3000000000 is a whole number but exceeds the 32-bit
// maximum of 2147483647, hence its separate message.
TEST(EarnDataList, MalformedListsThrowWithWhereTheFaultIs) {
  struct Case {
    const char* text;
    const char* message;  // a part of the error text
  } cases[] = {
      {"not json", "not JSON"},
      {"[1, 2]", "not a JSON object"},
      {R"({"earnItems": "tasks"})", "earnItems is not an array"},
      {R"({"earnItems": [{}, 5]})", "earnItems[1] is not an object"},
      {R"({"earnItems": [{"int_id": "seven"}]})", "earnItems[0].int_id is not a whole number"},
      {R"({"earnItems": [{"reward_amount": 2.5}]})", "earnItems[0].reward_amount is not a whole number"},
      {R"({"earnItems": [{"int_id": 3000000000}]})", "earnItems[0].int_id is out of range"},
      {R"({"earnItems": [{"int_id": -3000000000}]})", "out of range"},
      {R"({"earnItems": [{"url": {"href": "x"}}]})", "earnItems[0].url is not a text"},
      {R"({"earnItems": [{"active": "yes"}]})", "earnItems[0].active is not true or false"},
      {R"({"earnItems": [)", "not JSON"},
  };
  for (const Case& c : cases) {
    try {
      EarnDataList::Parse(c.text);
      // Reached only when Parse did not throw. The failure is recorded without leaving the loop,
      // so the remaining cases still run.
      ADD_FAILURE() << "parsed: " << c.text;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.text << ": " << error.what();
    }
  }
}

// A web link may spell its scheme in capitals but may not hold a space. A reward of 0 passes; only
// a negative one is refused.
TEST(EarnData, OnlyTasksWithAnIdAWebLinkAndNoNegativeRewardAreOffered) {
  struct Case {
    const char* id;
    const char* url;
    int reward;
    bool wellFormed;
  } cases[] = {
      {"a", "https://t.example/a", 100, true},   {"a", "HTTP://t.example/a", 0, true},
      {"", "https://t.example/a", 100, false},   {"a", "javascript:alert(1)", 100, false},
      {"a", "file:///etc/passwd", 100, false},   {"a", "", 100, false},
      {"a", "https://t.example/a b", 100, false}, {"a", "https://t.example/a", -500, false},
  };
  for (const Case& c : cases) {
    EarnData task;
    task.id = c.id;
    task.url = c.url;
    task.reward_amount = c.reward;
    // Absent members leave a task inactive, so it is switched on here to make IsOpen depend on the
    // form of the task alone.
    task.active = true;
    EXPECT_EQ(task.IsWellFormed(), c.wellFormed) << c.id << " " << c.url << " " << c.reward;
    EXPECT_EQ(task.IsOpen({}), c.wellFormed);
    // The task's id stands second in the completed list, so the search has to look past the first
    // entry. A malformed task stays closed either way.
    EXPECT_FALSE(task.IsOpen({"x", c.id}));
  }
}

// With "old" completed, only "join", "watch" and "zero" can be listed: "off" has no active member
// and "bad" has no web link. The int_id 0 of "zero" is deliberate input, since it equals a follow
// button's index in the pending list.
constexpr const char* kTasks = R"json({"earnItems": [
    {"int_id": 11, "id": "join", "title": "JOIN US", "url": "https://t.example/join", "reward_amount": 300,
     "active": true, "icon": "tg", "reward": "feathers"},
    {"int_id": 12, "id": "old", "title": "DONE BEFORE", "url": "https://t.example/old", "reward_amount": 100,
     "active": true, "reward": "feathers"},
    {"int_id": 13, "id": "off", "title": "NOT ACTIVE", "url": "https://t.example/off", "reward_amount": 100,
     "reward": "feathers"},
    {"int_id": 14, "id": "watch", "title": "WATCH", "url": "https://v.example/watch", "reward_amount": 5,
     "active": true, "icon": "yt", "reward": "gems"},
    {"int_id": 15, "id": "bad", "title": "BAD LINK", "url": "javascript:void(0)", "reward_amount": 100,
     "active": true, "reward": "feathers"},
    {"int_id": 0, "id": "zero", "title": "ZERO", "url": "https://t.example/zero", "reward_amount": 50,
     "active": true, "reward": "feathers"}]})json";

class EarnTasksTest : public EarnPageTest {
 protected:
  // The base set-up comes first because the profile written to here is used straight after it.
  // Tests that need another list or other completed ids overwrite these values before Show.
  void SetUp() override {
    EarnPageTest::SetUp();
    App::Earn = kTasks;
    profile->_TasksCompleted = {"old"};
  }
  // Finds a row by its object's name, which carries the int_id and not the text id. Gives nullptr
  // when the task is not listed.
  EarnPanel* RowOf(int intId) {
    for (EarnPanel* row : TaskRows())
      if (row->GetGameObject().GetName() == "EarnTask" + std::to_string(intId)) return row;
    return nullptr;
  }
};

// Of the six tasks three become rows, in list order. The reward kind picks the currency picture,
// and the icon member picks the row's icon: "tg" gives _Icons[0] and "yt" gives _Icons[1].
TEST_F(EarnTasksTest, ListsActiveTasksNotDoneInOrderAndSkipsMalformedOnes) {
  Show();
  EXPECT_TRUE(page->loaded);
  const std::vector<EarnPanel*> rows = TaskRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->_Title->GetText(), "JOIN US");
  EXPECT_EQ(rows[0]->_CoinAmount->GetText(), "+300");
  EXPECT_EQ(rows[0]->_CoinSprite->GetSprite(), page->_CoinSprite);
  EXPECT_EQ(rows[0]->_Icon->GetSprite(), page->_Icons[0]);
  EXPECT_EQ(rows[1]->_Title->GetText(), "WATCH");
  EXPECT_EQ(rows[1]->_CoinAmount->GetText(), "+5");
  EXPECT_EQ(rows[1]->_CoinSprite->GetSprite(), page->_GemSprite);
  EXPECT_EQ(rows[1]->_Icon->GetSprite(), page->_Icons[1]);
  EXPECT_EQ(rows[2]->_Title->GetText(), "ZERO");
  // Only the malformed task is checked for in the log; done and inactive ones are ordinary reasons
  // to leave a task out.
  EXPECT_TRUE(Logged("Earn task \"BAD LINK\" is malformed and is not listed."));
  EXPECT_EQ(page->buttons.size(), 8u + 3u) << "each row's button joins the page's buttons";

  Hide();
  Show();
  EXPECT_EQ(TaskRows().size(), 3u) << "built once per process";
}

// The click opens the link, stores and saves the id, and starts the wait. Since the id is stored
// before the payment, a task counts as done even while its feathers are still to come.
TEST_F(EarnTasksTest, AFeatherTaskIsStoredAtTheClickAndPaidOnceSixSecondsLater) {
  Show();
  EarnPanel* row = RowOf(11);
  ASSERT_NE(row, nullptr);
  Click(row->btn.Get());
  ASSERT_EQ(SystemBrowser::Recorded().size(), 1u);
  EXPECT_EQ(SystemBrowser::Recorded()[0], "https://t.example/join");
  EXPECT_EQ(profile->_TasksCompleted, (std::vector<std::string>{"old", "join"}));
  EXPECT_TRUE(PlayerPrefs::HasKey(App::kProfileKey)) << "saved at the click";
  // The pending list holds the int_id 11, while the profile holds the text id "join".
  EXPECT_EQ(page->pending, std::vector<int>{11});
  EXPECT_FALSE(TabBarShown());
  EXPECT_TRUE(row->_Loading->ActiveSelf());
  EXPECT_FALSE(row->_Arrow->ActiveSelf());
  // During the wait the clicked row's button is the only one on the page left enabled, so the
  // player can open the link again but start nothing else.
  for (const Handle<Button>& b : page->buttons) EXPECT_EQ(b->IsEnabled(), b == row->btn);

  engine.StepSeconds(2);
  Click(row->btn.Get());  // again within the 6 s: the link only
  EXPECT_EQ(SystemBrowser::Recorded().size(), 2u);
  EXPECT_EQ(page->pending, std::vector<int>{11});
  EXPECT_EQ(profile->_TasksCompleted.size(), 2u);

  // 2 + 4.1 = 6.1 s after the first click. Had the second click restarted the wait, payment would
  // come at 8 s and this check would fail.
  engine.StepSeconds(4.1);
  EXPECT_EQ(profile->_Feathers, 300);
  EXPECT_TRUE(row->_Check->ActiveSelf());
  EXPECT_FALSE(row->_Loading->ActiveSelf());
  // The balance has already risen; what remains is the reward's flight, and the tab bar is
  // expected back once that has settled.
  SettleRewards();
  EXPECT_TRUE(TabBarShown());
  // The shown number trails the stored balance, so the text is read only after this further wait.
  engine.StepSeconds(1.7);
  EXPECT_EQ(FeatherText(), "300");
  EXPECT_EQ(row->GetTransform().GetSiblingIndex(), 2) << "moved to the end of the list";
  EXPECT_FLOAT_EQ(row->GetGameObject().GetComponent<CanvasGroup>()->alpha, EarnPage::kDoneAlpha);

  // Stepping 7 s passes a whole waiting time, so a second payment started by this click would show
  // in the balance.
  Click(row->btn.Get());
  engine.StepSeconds(7);
  EXPECT_EQ(profile->_Feathers, 300);
}

// The reward of 5 gems is listed and its id stored like any other, but the feather balance stays
// 0. The tab bar returns without SettleRewards, as there is no feather reward to wait for.
TEST_F(EarnTasksTest, ATaskPaidInAnythingButFeathersPaysNothingAndGivesTheTabBarBack) {
  Show();
  Click(RowOf(14)->btn.Get());
  EXPECT_EQ(profile->_TasksCompleted.back(), "watch");
  engine.StepSeconds(6.1);
  EXPECT_EQ(profile->_Feathers, 0);
  EXPECT_TRUE(page->pending.empty());
  EXPECT_TRUE(TabBarShown());
  EXPECT_TRUE(RowOf(14)->_Check->ActiveSelf());
}

// Follow button 0 and the task with int_id 0 both enter the pending list as 0. Removing every 0
// when the first one finishes would also drop the task that is still waiting, so one entry leaves
// at a time.
TEST_F(EarnTasksTest, PendingFollowIndicesAndTaskIdsShareOneListAndLeaveByFirstOccurrence) {
  Show();
  Click(page->_FollowBtns[0].Get());
  engine.StepSeconds(6.05);  // paid, its burst still flying; the buttons are on again
  Click(RowOf(0)->btn.Get());
  EXPECT_EQ(page->pending, (std::vector<int>{0, 0}));
  SettleRewards();
  EXPECT_TRUE(page->pending.empty());
  // The task pays 50, so 500 of the 550 come from the follow button.
  EXPECT_EQ(profile->_Feathers, 550);
}

// The badge shows while one of four social rows is undone or a listable task is open. Inactive and
// malformed tasks do not hold it up: in the fourth case "off" and "bad" are not completed, yet the
// badge is gone.
TEST_F(EarnTasksTest, TheBadgeCountsTheSocialRowsThenTheOpenTasks) {
  struct Case {
    const char* what;
    bool allSocial;
    const char* earn;
    std::vector<std::string> done;
    bool badge;
  } cases[] = {
      {"a social row open", false, "", {}, true},
      {"social done, no list", true, "", {}, false},
      {"social done, an open task", true, kTasks, {"old"}, true},
      {"every listable task done", true, kTasks, {"old", "join", "watch", "zero"}, false},
      {"an unreadable list", true, "{oops", {}, false},
  };
  // The page is built but not shown, so the answer has to come from the profile and App::Earn, not
  // from rows already listed.
  BuildPage();
  for (const Case& c : cases) {
    profile->_FollowX = profile->_FollowTG = profile->_FollowYT = profile->_WalletConnected = c.allSocial;
    // Kept false throughout: if this flag counted, the cases that expect no badge would fail.
    profile->_FollowTG2 = false;  // does not count
    App::Earn = c.earn;
    profile->_TasksCompleted = c.done;
    EXPECT_EQ(page->AreThereAnyIncompleteTasks(), c.badge) << c.what;
  }
}

// Only "zero" is open at the start. No time is stepped after the click, so the badge follows the
// stored id and not the payment six seconds later.
TEST_F(EarnTasksTest, TheBadgeGoesOnceTheLastOpenTaskIsClicked) {
  profile->_FollowX = profile->_FollowTG = profile->_FollowYT = profile->_WalletConnected = true;
  profile->_TasksCompleted = {"old", "join", "watch"};
  Show();
  EXPECT_TRUE(page->AreThereAnyIncompleteTasks());
  Click(RowOf(0)->btn.Get());
  EXPECT_FALSE(page->AreThereAnyIncompleteTasks());
}

// A parse error is caught inside the showing. It marks the list as loaded, so it is not tried
// again, and the set-up of the other rows still runs.
TEST_F(EarnTasksTest, AnUnreadableListIsLoggedAndTheShowingGoesOn) {
  App::Earn = R"({"earnItems": [{"int_id": "x"}]})";
  Show();
  EXPECT_TRUE(Logged("Failed to load news items from JSON: earnItems[0].int_id is not a whole number"));
  EXPECT_TRUE(page->loaded) << "tried once";
  EXPECT_TRUE(TaskRows().empty());
  EXPECT_EQ(page->_DailyBtn->onClick.ListenerCount(), 1u) << "the daily rows were still set up";
}

// Empty text leaves loaded false, unlike unreadable text, so a list that is set later is still
// picked up by the next Show.
TEST_F(EarnTasksTest, AnEmptyListIsTriedAgainAtTheNextShowing) {
  App::Earn.clear();
  Show();
  EXPECT_FALSE(page->loaded);
  EXPECT_TRUE(TaskRows().empty());
  Hide();
  App::Earn = kTasks;
  Show();
  EXPECT_TRUE(page->loaded);
  EXPECT_EQ(TaskRows().size(), 3u);
}

}  // namespace
}  // namespace tuvari::test
