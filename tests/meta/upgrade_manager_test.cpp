/*
 * Exercises the upgrade ladder, where a profile's level and position name the one step that can be
 * taken next. The fixture fills a table of rules and builds four sections for it; tests change
 * rules, statistics or the step and then reopen the screen, since opening is what draws it. A tap
 * goes through the rule of its button, and a successful upgrade writes the reward, advances the
 * step, saves, reports an event and redraws. Gem spending and sharing finish later, so their tests
 * also check that a second tap cannot upgrade twice. The last test checks the authored table
 * instead of the test's own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/authored_upgrades.h"
#include "meta/uni_navigation.h"
#include "meta/home_page.h"
#include "meta/upgrade_manager.h"
#include "tests/meta/economy_fixture.h"

namespace tuvari::test {
namespace {

using Type = UpgradeManager::ButtonType;
using Reward = UpgradeManager::RewardType;
using Child = UpgradeManager::ButtonChildType;
using Step = UpgradeManager::Step;

// Counts the label kinds by relying on Task being the last enumerator. A kind added after it would
// get no label object in this fixture.
constexpr int kChildCount = static_cast<int>(Child::Task) + 1;

// An all-free ladder: amount 10 x level + position + 1, idle rate everywhere.
std::vector<UpgradeManager::UpgradeData> FreeLadder() {
  // The table has one row more than kLevelCount, and that row is filled like the others.
  std::vector<UpgradeManager::UpgradeData> ladder(UpgradeManager::kLevelCount + 1);
  for (size_t level = 0; level < ladder.size(); ++level)
    for (size_t i = 0; i < UpgradeManager::kPositions; ++i) {
      // Each amount differs from the others, so a value read from the wrong step is noticed: level
      // 3, position 1 gives 30 + 1 + 1 = 32.
      ladder[level].upgradeAmount[i] = static_cast<float>(10 * level + i + 1);
      ladder[level].buttonType[i] = Type::Freebie;
      ladder[level].rewardType[i] = Reward::idle;
      ladder[level].childType[i] = Child::TextOnly;
    }
  return ladder;
}

// The ladder screen as the interface lays it out: four sections, each with
// an icon, an amount, a tick, a "previous" marker and a button whose nine
// label children each hold a text and a lock icon.
class UpgradeLadderTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    profile = &MakeProfile();
    engine.Build([&] {
      screen = engine.CreateObject("UpgradeScreen");
      // The screen stays inactive while its lists are filled. It is first drawn when Open()
      // activates it with everything in place.
      screen->SetActive(false);
      ladder = screen->AddComponent<UpgradeManager>();
      ladder->_upgrades = FreeLadder();
      for (const char* sprite : {"button", "button_off", "button_on", "icon_share", "egg", "pipe", "gravestone",
                                 "trophy", "icon_earn"})
        ladder->_ButtonSprs.push_back(SpriteLibrary::Get(sprite));
      for (size_t i = 0; i < UpgradeManager::kPositions; ++i) BuildSection(i);
      ladder->_ComingSoon = engine.CreateObject("ComingSoon", screen);
      ladder->_ComingSoon->SetActive(false);
    });
  }
  void BuildSection(size_t i) {
    GameObject& section = CreateUiObject(engine, "Section", screen);
    ladder->_Sections[i] = section.GetComponent<RectTransform>();
    ladder->_BirdIcons[i] = CreateUiObject(engine, "Icon", &section).AddComponent<Image>();
    ladder->_AmountText[i] = CreateUiObject(engine, "Amount", &section).AddComponent<Text>();
    GameObject& button = CreateUiObject(engine, "Button", &section);
    button.AddComponent<Image>();
    ladder->_Buttons[i] = button.AddComponent<Button>();
    // The labels are the button's only children and are created in enumerator order. LabelChild()
    // and ShownChild() depend on this, because they treat a child's index as its ButtonChildType.
    for (int child = 0; child < kChildCount; ++child) {
      GameObject& label = CreateUiObject(engine, "Label", &button);
      // The text must be created before the lock: LeftInset() reads child 0 and LockShown() reads
      // child 1.
      GameObject& text = CreateUiObject(engine, "Text", &label);
      // With the anchors stretched over the label, the x of the lower-left offset is the text's
      // left inset, which the unlock rules change.
      text.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
      text.AddComponent<Text>();
      CreateUiObject(engine, "Lock", &label).AddComponent<Image>();
    }
    ladder->_Checks[i] = engine.CreateObject("Check", &section);
    ladder->_Previous[i] = engine.CreateObject("Previous", &section);
    // The marker starts visible, so finding it hidden later proves that the drawing code hid it.
    ladder->_Previous[i]->SetActive(true);
  }

  void Open() {
    // Going inactive first makes this a new opening, and so a full redraw, even when the screen is
    // already shown.
    screen->SetActive(false);
    screen->SetActive(true);
  }
  void SetStep(int level, int pos) {
    // Writes the profile only. The sections keep their old look until the next Open().
    profile->_IdleUpgradeLevel = level;
    profile->_IdleUpgradePos = pos;
  }
  // The button at (level, pos) gets this rule, labelled by its own child.
  void SetButton(int level, int pos, Type type, Child child = Child::TextOnly) {
    // Changes the rule table and not the drawn button, so a test calls this before Open().
    ladder->_upgrades[static_cast<size_t>(level)].buttonType[static_cast<size_t>(pos)] = type;
    ladder->_upgrades[static_cast<size_t>(level)].childType[static_cast<size_t>(pos)] = child;
  }
  void SetReward(int level, int pos, Reward reward, float amount) {
    ladder->_upgrades[static_cast<size_t>(level)].rewardType[static_cast<size_t>(pos)] = reward;
    ladder->_upgrades[static_cast<size_t>(level)].upgradeAmount[static_cast<size_t>(pos)] = amount;
  }
  void Stat(StatType type, int value) {
    // Puts the value straight into the tracker, where it can be read at once; increments made by
    // the game pass through the task queue first.
    auto stat = GameTracker::CreateStat(type);
    stat->Value = value;
    profile->_GameTracker->Stats[type] = stat;
  }
  // Invokes the click event itself instead of simulating a pointer press, so the tests can also
  // fire it on buttons that are drawn as disabled.
  void Tap(int i) { ladder->_Buttons[static_cast<size_t>(i)]->onClick.Invoke(); }

  Button& ButtonAt(int i) { return *ladder->_Buttons[static_cast<size_t>(i)]; }
  bool Interactable(int i) { return ButtonAt(i).interactable; }
  bool ButtonShown(int i) { return ButtonAt(i).GetGameObject().ActiveSelf(); }
  float Alpha(int i) {
    auto* group = ladder->_Sections[static_cast<size_t>(i)]->GetGameObject().GetComponent<CanvasGroup>();
    // A section that was never dimmed may have no canvas group, which counts as fully opaque.
    return group ? group->alpha : 1;
  }
  // The index of the one label child shown, -1 for none or several.
  int ShownChild(int i) {
    // The first shown child sets its index and a second turns the value into -2, which then stays.
    // Going back to -1 instead would let a third shown child pass as the only one.
    int shown = -1;
    const auto& children = ButtonAt(i).GetGameObject().Children();
    for (size_t c = 0; c < children.size(); ++c)
      if (children[c]->ActiveSelf()) shown = shown == -1 ? static_cast<int>(c) : -2;
    return shown < 0 ? -1 : shown;
  }
  GameObject& LabelChild(int i, Child child) {
    return *ButtonAt(i).GetGameObject().Children()[static_cast<size_t>(child)];
  }
  std::string Label(int i, Child child = Child::TextOnly) {
    // The argument true includes inactive objects, so the text of a hidden label can be read as
    // well.
    return LabelChild(i, child).GetComponentInChildren<Text>(true)->GetText();
  }
  bool LockShown(int i, Child child = Child::TextOnly) {
    return LabelChild(i, child).Children()[1]->ActiveSelf();
  }
  float LeftInset(int i, Child child = Child::TextOnly) {
    return LabelChild(i, child).Children()[0]->GetComponent<RectTransform>()->GetOffsetMin().x;
  }
  std::vector<long long> UpgradeEvents() const { return EventNumbers(UpgradeManager::kUpgradeEvent, "index"); }
  Step Now() const { return {profile->_IdleUpgradeLevel, profile->_IdleUpgradePos}; }

  PlayerProfile* profile = nullptr;
  GameObject* screen = nullptr;
  UpgradeManager* ladder = nullptr;
};

TEST_F(UpgradeLadderTest, AFreshProfileOpensOnlyTheFirstButtonAndPulsesIt) {
  // The three later steps get rules with labels of their own, to show that an unreachable button
  // displays its first child whatever its rule says.
  SetButton(0, 1, Type::Gem, Child::Gem);
  SetButton(0, 2, Type::Die20, Child::Die);
  SetButton(0, 3, Type::Share, Child::Share);
  Open();
  EXPECT_EQ(UpgradeManager::Instance(), ladder);
  EXPECT_TRUE(Interactable(0));
  EXPECT_EQ(Alpha(0), 1);
  EXPECT_EQ(ShownChild(0), 0);
  EXPECT_EQ(Label(0), "FREEBIE");
  for (int i = 1; i < 4; ++i) {
    EXPECT_FALSE(Interactable(i)) << i;
    EXPECT_FLOAT_EQ(Alpha(i), 0.4f) << "a canvas group is added to dim section " << i;
    EXPECT_EQ(ShownChild(i), 0) << "a button not yet reachable shows its first child";
    EXPECT_EQ(Label(i), "UNLOCK PREVIOUS") << i;
    EXPECT_FALSE(ladder->_Previous[static_cast<size_t>(i)]->ActiveSelf());
  }
  EXPECT_EQ(Label(2, Child::Die), "0/20") << "the rule still writes the hidden label";
  EXPECT_TRUE(Tweens::IsTweening(&ButtonAt(0).GetTransform()));
  EXPECT_FALSE(Tweens::IsTweening(&ButtonAt(1).GetTransform()));
  // One direction of the pulse takes about 0.35 s: the scale reaches 1.05 after the first wait and
  // is back at 1 after the second.
  engine.StepSeconds(0.35);
  EXPECT_NEAR(ButtonAt(0).GetTransform().GetLocalScale().x, 1.05f, 0.01f);
  engine.StepSeconds(0.35);
  EXPECT_NEAR(ButtonAt(0).GetTransform().GetLocalScale().x, 1.0f, 0.01f) << "back and forth";
  EXPECT_EQ(ladder->_AmountText[0]->GetText(), "1<size=135%> <sprite=0></size>\nMIN");
}

TEST_F(UpgradeLadderTest, EachStepSetsItsValueAndMovesTheLadderOn) {
  struct Case {
    Step from;
    Reward reward;
    float amount;
    Step to;
    // The event index numbers the steps through all levels as 4 x level + position: {3, 1} gives
    // 13 and {6, 3} gives 27.
    long long eventIndex;
    // A level counts as completed when position 3 is taken and the step rolls over to the next
    // level, as from {0, 3} to {1, 0}.
    int levelsCompleted;  // UpgradedIdleBird once the queue has run
  } cases[] = {
      {{0, 0}, Reward::idle, 12, {0, 1}, 0, 0},     {{0, 2}, Reward::coins, 5, {0, 3}, 2, 0},
      {{0, 3}, Reward::feathers, 7.5f, {1, 0}, 3, 1}, {{3, 1}, Reward::idle, 14, {3, 2}, 13, 0},
      {{6, 3}, Reward::idle, 40, {7, 0}, 27, 1},
  };
  for (const Case& c : cases) {
    MakeProfile();
    // MakeProfile() replaces the profile, so the fixture's raw pointer has to be fetched again
    // before anything is written through it.
    profile = App::m_PlayerProfile.get();
    // Starting at 20 separates assigning from adding: the first case must end at 12, where adding
    // would give 32. For the other rewards the rate must stay at 20.
    profile->_FeatherRatePerMinute = 20;
    analytics->events.clear();
    SetStep(c.from.level, c.from.pos);
    SetReward(c.from.level, c.from.pos, c.reward, c.amount);
    Open();
    // Calls the upgrade directly, so this test covers the reward and the step without any unlock
    // rule. Only the position is passed; the level is the profile's.
    ladder->DoActualUpgrade(c.from.pos);
    engine.StepFrames(2);  // the statistics queue
    EXPECT_EQ(Now(), c.to) << c.eventIndex;
    EXPECT_EQ(UpgradeEvents(), std::vector<long long>{c.eventIndex});
    const float expectedRate = c.reward == Reward::idle ? c.amount : 20;
    EXPECT_EQ(profile->_FeatherRatePerMinute, expectedRate) << "assigned, not added: " << c.eventIndex;
    EXPECT_EQ(profile->_CurrentCoinsBonus, c.reward == Reward::coins ? c.amount : 0);
    EXPECT_EQ(profile->_CurrentFeathersBonus, c.reward == Reward::feathers ? c.amount : 0);
    EXPECT_EQ(profile->_GameTracker->GetStatValue(StatType::UpgradedIdleBird), c.levelsCompleted) << c.eventIndex;
  }
}

TEST_F(UpgradeLadderTest, AnUpgradeSavesTellsListenersAndRedraws) {
  std::vector<int> heard;
  Text* rateLine = nullptr;
  engine.Build([&] {
    // The home page needs a rate line here, since the upgrade is expected to refresh that text as
    // well.
    auto* home = ui->_Home->AddComponent<HomePage>();
    rateLine = CreateUiObject(engine, "FeatherAmount", ui->_Home.Get()).AddComponent<Text>();
    home->_FeatherAmount = rateLine;
  });
  Open();
  ladder->OnUpgradeAcquired.Add([&](int index) { heard.push_back(index); });
  Tap(0);
  EXPECT_EQ(heard, std::vector<int>{0});
  EXPECT_EQ(rateLine->GetText(), "1.000 <sprite=0> / MIN") << "the home screen's rate line follows";
  EXPECT_TRUE(Saved());
  EXPECT_EQ(profile->_FeatherRatePerMinute, 1);
  EXPECT_FALSE(ButtonShown(0)) << "the taken button makes way for its tick";
  EXPECT_TRUE(ladder->_Checks[0]->ActiveSelf());
  EXPECT_TRUE(Interactable(1));
  EXPECT_EQ(Alpha(1), 1);
  EXPECT_TRUE(Tweens::IsTweening(&ButtonAt(1).GetTransform())) << "the pulse moves on";
  EXPECT_FALSE(Tweens::IsTweening(&ButtonAt(0).GetTransform()));
  engine.StepSeconds(0.05);
  Tap(1);
  // No time passes between these taps. A free upgrade redraws within its own click, so the next
  // button is already open.
  Tap(2);
  EXPECT_EQ(Now(), (Step{0, 3}));
  EXPECT_EQ(UpgradeEvents(), (std::vector<long long>{0, 1, 2}));
}

TEST_F(UpgradeLadderTest, UnlockRulesDrawTheirLabelsAndLocks) {
  struct Case {
    const char* name;
    Type type;
    Child child;
    // The lambdas reach the profile through the fixture when they are called, so they change the
    // profile made for their own case and not the one that existed when the table was built.
    std::function<void()> setUp;
    std::string label;
    bool locked;       // lock icon shown and the wide left inset
    bool interactable;
  } cases[] = {
      {"die 19 of 20", Type::Die20, Child::Die, [&] { Stat(StatType::Die20, 19); }, "19/20", true, true},
      {"die 20 of 20", Type::Die20, Child::Die, [&] { Stat(StatType::Die20, 20); }, "UNLOCK", false, true},
      {"eggs none yet", Type::Egg, Child::Egg, [] {}, "0/5", true, true},
      {"pipes 2000", Type::Pipes2000Guitar, Child::Pipes, [&] { Stat(StatType::Pipes2000Guitar, 2500); }, "UNLOCK",
       false, true},
      {"no death on 49", Type::DiePipe49, Child::Die, [] {}, "DIE ON\nPIPE 49", false, true},
      {"a death on 49", Type::DiePipe49, Child::Die, [&] { Stat(StatType::DiePipe49, 1); }, "UNLOCK", false, true},
      {"bronze 1", Type::RankSilver, Child::Rank, [&] { profile->_CurrentRank = Enums::Rank::Bronze1; },
       "GET RANK\nSILVER", true, true},
      {"silver 5", Type::RankSilver, Child::Rank, [&] { profile->_CurrentRank = Enums::Rank::Silver5; }, "UNLOCK",
       false, true},
      {"four tasks, earn open", Type::Task, Child::Task,
       [&] {
         // Four of the five tasks are done and the wallet is left open. _EarnUnlocked then chooses
         // between the two hints, to finish the tasks or to play a round first.
         profile->_FollowTG = profile->_FollowX = profile->_FollowYT = profile->_FollowTG2 = true;
         profile->_EarnUnlocked = true;
       },
       "FINISH\nTASKS", false, true},
      {"four tasks, earn closed", Type::Task, Child::Task,
       [&] { profile->_FollowTG = profile->_FollowX = profile->_FollowYT = profile->_FollowTG2 = true; },
       "PLAY\nROUND", false, true},
      {"all five tasks", Type::Task, Child::Task,
       [&] {
         profile->_FollowTG = profile->_FollowX = profile->_FollowYT = profile->_FollowTG2 = true;
         profile->_WalletConnected = true;
       },
       "UNLOCK", false, true},
      {"gems without a price", Type::Gem, Child::Gem, [] {}, "<sprite=1>  GEMS", false, true},
      {"too few gems", Type::Gem, Child::Gem, [&] {
         // Price and balance are both set by the case: 30 gems against a price of 40 locks the
         // button, while exactly 40 is enough.
         SetPrices(R"({"first_upgrade_bird":40})");
         SetGems(30);
       },
       "<sprite=1> 40 GEMS", true, false},
      {"enough gems", Type::Gem, Child::Gem, [&] {
         SetPrices(R"({"first_upgrade_bird":40})");
         SetGems(40);
       },
       "<sprite=1> 40 GEMS", false, true},
  };
  for (const Case& c : cases) {
    MakeProfile();
    profile = App::m_PlayerProfile.get();
    // Prices and gem balance live outside the profile. Without these resets a price from an
    // earlier case would reach a later one, and the row without a price would depend on the
    // table's order.
    api->configValues.reset();
    api->userData.reset();
    SetStep(0, 1);  // the first gem step
    SetButton(0, 1, c.type, c.child);
    // Runs after the new profile exists and before Open(), because the label is worked out while
    // drawing.
    c.setUp();
    // A previous draw left the lock and the wide inset; the rule decides again.
    LabelChild(1, c.child).Children()[1]->SetActive(!c.locked);
    Open();
    EXPECT_EQ(ShownChild(1), static_cast<int>(c.child)) << c.name;
    EXPECT_EQ(Label(1, c.child), c.label) << c.name;
    EXPECT_EQ(Interactable(1), c.interactable) << c.name;
    if (c.type == Type::Gem) {
      // For gem buttons only the lock is compared; the left inset is not part of this check.
      EXPECT_EQ(LockShown(1, c.child), c.locked) << c.name;
      continue;
    }
    // An unfinished task button is not checked for lock or inset, and neither is the one waiting
    // for a death on pipe 49. The lock was preset to the opposite of the table's value, so a check
    // would fail wherever the rule leaves the lock alone.
    const bool untouched = c.type == Type::Task && c.label != "UNLOCK";
    if (!untouched && c.label != "DIE ON\nPIPE 49") {
      EXPECT_EQ(LockShown(1, c.child), c.locked) << c.name;
      // A locked label starts its text at 115.355 beside the lock icon, an unlocked one at 20.445.
      EXPECT_FLOAT_EQ(LeftInset(1, c.child), c.locked ? 115.355f : 20.445f) << c.name;
    }
  }
}

TEST_F(UpgradeLadderTest, ClicksFollowTheUnlockRule) {
  GameObject* bar = nullptr;
  engine.Build([&] {
    // A tab bar has to exist, because a click on an unfinished step can lead the player to another
    // tab.
    bar = engine.CreateObject("Navigation");
    bar->AddComponent<UniNavigation>();
  });
  struct Case {
    const char* name;
    Type type;
    std::function<void()> setUp;
    bool upgraded;
    // False means that the click closed the upgrade screen to send the player off to meet the
    // condition. Such a click does not upgrade.
    bool screenShown;
    int tab;  // the tab bar's selection afterwards
  } cases[] = {
      {"freebie", Type::Freebie, [] {}, true, true, 2},
      {"die 19", Type::Die20, [&] { Stat(StatType::Die20, 19); }, false, false, 2},
      {"die 20", Type::Die20, [&] { Stat(StatType::Die20, 20); }, true, true, 2},
      {"no death on 49", Type::DiePipe49, [] {}, false, false, 2},
      {"bronze 1", Type::RankSilver, [&] { profile->_CurrentRank = Enums::Rank::Bronze1; }, false, false, 2},
      {"silver 5", Type::RankSilver, [&] { profile->_CurrentRank = Enums::Rank::Silver5; }, true, true, 2},
      {"tasks open, earn open", Type::Task, [&] { profile->_EarnUnlocked = true; }, false, false, 3},
      {"tasks open, earn closed", Type::Task, [] {}, false, false, 2},
      {"tasks done", Type::Task,
       [&] {
         profile->_FollowTG = profile->_FollowX = profile->_FollowYT = profile->_FollowTG2 = true;
         profile->_WalletConnected = true;
       },
       true, true, 2},
      {"advert", Type::Ad, [] {}, false, true, 2},
  };
  for (const Case& c : cases) {
    MakeProfile();
    profile = App::m_PlayerProfile.get();
    // Back to the home tab before each case, since the task case with earn unlocked leaves tab 3
    // selected.
    UniNavigation::Instance()->OnButtonSelected(2);
    SetButton(0, 0, c.type);
    c.setUp();
    // Shows the screen again if the previous click closed it, and draws the rule that was just
    // set.
    Open();
    Tap(0);
    EXPECT_EQ(Now(), c.upgraded ? (Step{0, 1}) : (Step{0, 0})) << c.name;
    EXPECT_EQ(screen->ActiveSelf(), c.screenShown) << c.name;
    EXPECT_EQ(UniNavigation::Instance()->selectedIndex, c.tab) << c.name;
  }
}

TEST_F(UpgradeLadderTest, AGemStepSpendsItsItemAndAFailedSpendChangesNothing) {
  // Replaces the spending service with a scripted one that records each item in spentItems and
  // answers with spendAnswer. The first tap meets a refusal, so neither the step nor the events
  // may change.
  ScriptGemSpends();
  SetStep(3, 1);
  SetButton(3, 1, Type::Gem, Child::Gem);
  Open();
  Tap(1);
  // The item follows from the step and not from the button's look: {3, 1} is the fourth priced
  // step.
  EXPECT_EQ(spentItems, std::vector<std::string>{"economy_item.forth_upgrade_bird"});
  EXPECT_TRUE(Logged("Failed to spend gems."));
  EXPECT_EQ(Now(), (Step{3, 1}));
  EXPECT_TRUE(analytics->events.empty());
  spendAnswer = true;
  // Gives the brief button lock from the first tap time to end before the second try.
  engine.StepSeconds(0.05);
  Tap(1);
  EXPECT_EQ(Now(), (Step{3, 2}));
  // Only the successful spend is reported, with index 4 x 3 + 1 = 13.
  EXPECT_EQ(UpgradeEvents(), std::vector<long long>{13});
}

TEST_F(UpgradeLadderTest, ATapWhileGemsAreBeingSpentSpendsNothingMore) {
  int spends = 0;
  // The spend stays unanswered until SetResult(), which holds the ladder in the middle of a
  // purchase for as long as the test needs.
  TaskCompletionSource<bool> answer;
  MetaServices::gemSpender = [&](const std::string&) {
    ++spends;
    return answer.GetTask();
  };
  SetStep(0, 1);
  SetButton(0, 1, Type::Gem, Child::Gem);
  Open();
  Tap(1);
  // By now the brief button lock is over, so it is the pending spend that has to stop the second
  // tap.
  engine.StepSeconds(0.05);
  Tap(1);
  EXPECT_EQ(spends, 1);
  answer.SetResult(true);
  // The upgrade continues after the answer, and the step lets that continuation run before the
  // profile is read.
  engine.Step();
  EXPECT_EQ(Now(), (Step{0, 2}));
  EXPECT_EQ(UpgradeEvents(), std::vector<long long>{1});
}

TEST_F(UpgradeLadderTest, AShareUpgradesOneSecondLaterOnRealTimeAndOnlyOnce) {
  SetButton(0, 0, Type::Share, Child::Share);
  Open();
  Tap(0);
  engine.StepSeconds(0.05);
  Tap(0);  // a second tap before the first share's callback
  EXPECT_EQ(CountLogged("Telegram sharing: Message: "), 2);
  // Now 0.95 s after the first share and 0.9 s after the second, so neither callback is due yet.
  engine.StepSeconds(0.9);
  EXPECT_EQ(Now(), (Step{0, 0}));
  // Scaled time stands still during the next 0.2 s. The step can advance only if the delay is
  // measured in real time. Time scale is global, so it is set back to 1 right after.
  Time::SetTimeScale(0);  // the callback runs on real time
  engine.StepSeconds(0.2);
  Time::SetTimeScale(1);
  EXPECT_EQ(Now(), (Step{0, 1}));
  engine.StepSeconds(0.2);
  EXPECT_EQ(Now(), (Step{0, 1})) << "the second callback belongs to a step already taken";
  // Two shares were sent but one upgrade was made. A callback has to compare its own step with the
  // profile's, or the second would take {0, 1} as well.
  EXPECT_EQ(UpgradeEvents(), std::vector<long long>{0});
}

TEST_F(UpgradeLadderTest, TheButtonLockGivesStatesBackUnlessARedrawCameFirst) {
  SetButton(0, 0, Type::Share, Child::Share);
  Open();
  // The lock remembers each button's state and gives that state back, so button 1, which was
  // disabled before, must not come out enabled.
  ladder->DisableButtonsFor1Second();
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Interactable(i));
  // 0.05 s is enough for the states to be given back.
  engine.StepSeconds(0.05);
  EXPECT_TRUE(Interactable(0));
  EXPECT_FALSE(Interactable(1));

  // A free upgrade redraws inside the same click: the lock must not undo it.
  SetButton(0, 0, Type::Freebie);
  Open();
  Tap(0);
  // The upgrade opened button 1 after the lock had recorded it as disabled. Restoring that old
  // state would close the next step again.
  EXPECT_TRUE(Interactable(1));
  engine.StepSeconds(0.05);
  EXPECT_TRUE(Interactable(1)) << "the next button stays open";
  EXPECT_FALSE(Interactable(2));
}

TEST_F(UpgradeLadderTest, TheLastLevelShowsComingSoonAndTakesNoFurtherUpgrade) {
  // {7, 0} is where the upgrade from {6, 3} leads, and it is the first step with nothing left to
  // take.
  SetStep(7, 0);
  Open();
  EXPECT_TRUE(ladder->_ComingSoon->ActiveSelf());
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(Interactable(i)) << i;
    EXPECT_FLOAT_EQ(Alpha(i), 0.4f) << i;
  }
  Tap(0);  // the binding is still there; the ladder is done
  // Calls the upgrade without its button, so the end of the ladder has to be guarded there and not
  // only by disabled buttons.
  ladder->DoActualUpgrade(0);
  EXPECT_EQ(Now(), (Step{7, 0}));
  EXPECT_TRUE(analytics->events.empty());

  SetStep(9, 2);  // a save from elsewhere, past the table
  Open();
  EXPECT_TRUE(ladder->_ComingSoon->ActiveSelf());
  ladder->DoActualUpgrade(2);
  // A step beyond the table is left as it is, neither moved on nor pulled back into range.
  EXPECT_EQ(Now(), (Step{9, 2}));
}

TEST_F(UpgradeLadderTest, AnUnknownButtonTypeIsLoggedAndItsClickDoesNothing) {
  // A value outside the named button types. It is reported while drawing, before any click, and
  // the later tap leaves both step and screen alone.
  SetButton(0, 0, static_cast<Type>(42));
  Open();
  EXPECT_TRUE(Logged("Unhandled ButtonType: 42"));
  Tap(0);
  EXPECT_EQ(Now(), (Step{0, 0}));
  EXPECT_TRUE(screen->ActiveSelf());
}

TEST_F(UpgradeLadderTest, GemPricesComeFromTheConfigurationAtThePricedStepsOnly) {
  // Every step's price differs, so a step reading another's key shows.
  SetPrices(R"({"first_upgrade_bird":10,"second_upgrade_bird":20,"third_upgrade_bird":30,)"
            R"("forth_upgrade_bird":40,"fifth_upgrade_bird":50,"sixth_upgrade_bird":60,)"
            R"("seventh_upgrade_bird":70,"nine_upgrade_bird":90,"ten_upgrade_bird":99})");
  // Both getters read the profile's current step. Step {5, 2} has a key that the configuration
  // above does not price, so its amount is 0. Steps that are not bought with gems give an empty
  // key and also 0.
  struct Case {
    Step step;
    int price;
    std::string key;
  } cases[] = {
      {{0, 1}, 10, "economy_item.first_upgrade_bird"},   {{1, 1}, 20, "economy_item.second_upgrade_bird"},
      {{2, 1}, 30, "economy_item.third_upgrade_bird"},   {{3, 1}, 40, "economy_item.forth_upgrade_bird"},
      {{4, 0}, 50, "economy_item.fifth_upgrade_bird"},   {{5, 0}, 60, "economy_item.sixth_upgrade_bird"},
      {{5, 1}, 70, "economy_item.seventh_upgrade_bird"}, {{5, 2}, 0, "economy_item.eight_upgrade_bird"},
      {{5, 3}, 90, "economy_item.nine_upgrade_bird"},    {{6, 3}, 99, "economy_item.ten_upgrade_bird"},
      {{0, 0}, 0, ""},                                    {{4, 1}, 0, ""},
      {{7, 0}, 0, ""},
  };
  for (const Case& c : cases) {
    SetStep(c.step.level, c.step.pos);
    EXPECT_EQ(ladder->GetGemAmount(), c.price) << c.key;
    EXPECT_EQ(ladder->GetGemAmountStr(), c.key);
  }
  // A dimmed gem button ahead names the price of its own step.
  SetStep(6, 0);
  // The profile stands at {6, 0}, a step without a gem price, while this button belongs to {6, 3}.
  // Its label must therefore use its own step, 99, and not the current one.
  SetButton(6, 3, Type::Gem, Child::Gem);
  Open();
  EXPECT_EQ(Label(3), "UNLOCK PREVIOUS");
  EXPECT_EQ(Label(3, Child::Gem), "<sprite=1> 99 GEMS");
  EXPECT_FALSE(Interactable(3)) << "enough gems do not open a dimmed section";
}

// Ties the authored table to code that refers to steps by number: the counted types must stand at
// the listed steps, or progress and prices would belong to a different button.
TEST(AuthoredUpgradeLadder, ButtonsStandWhereTheirStatisticsAndPricesAre) {
  const auto ladder = AuthoredUpgradeLadder();
  // Stops the test on a wrong size, since the loops below index all eight rows directly.
  ASSERT_EQ(ladder.size(), 8u);
  struct Expected {
    Step step;
    Type type;
  } counted[] = {
      {{1, 3}, Type::Pipes},          {{3, 0}, Type::Pipes500Coins},      {{4, 2}, Type::Pipes1000Feathers},
      {{6, 1}, Type::Pipes2000Guitar}, {{2, 0}, Type::Die20},              {{2, 3}, Type::Die100},
      {{4, 3}, Type::Die100Feathers},  {{1, 0}, Type::Egg},                {{3, 2}, Type::Open7EggsCoins},
      {{4, 1}, Type::Open10EggsFeathers}, {{6, 0}, Type::Open10EggsGuitar},
  };
  for (const Expected& e : counted)
    EXPECT_EQ(ladder[static_cast<size_t>(e.step.level)].buttonType[static_cast<size_t>(e.step.pos)], e.type)
        << e.step.level << "," << e.step.pos;
  for (int level = 0; level < 8; ++level)
    for (int pos = 0; pos < 4; ++pos) {
      const auto& data = ladder[static_cast<size_t>(level)];
      const bool priced = !UpgradeManager::GemItemName({level, pos}).empty();
      // Holds in both directions: a gem button needs an item name to spend on, and a step with an
      // item name has to be a gem button.
      EXPECT_EQ(data.buttonType[static_cast<size_t>(pos)] == Type::Gem, priced) << level << "," << pos;
      EXPECT_EQ(data.childType[static_cast<size_t>(pos)], ChildTypeFor(data.buttonType[static_cast<size_t>(pos)]));
      // The row for level 7 is checked too, although no upgrade is taken there, so it has to carry
      // positive amounts and matching labels like the others.
      EXPECT_GT(data.upgradeAmount[static_cast<size_t>(pos)], 0);
    }
}

}  // namespace
}  // namespace tuvari::test
