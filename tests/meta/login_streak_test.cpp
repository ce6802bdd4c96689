/*
 * Checks the login streak panel: the progress curve and the egg records as plain functions, then
 * the wired panel, which redraws whenever it is enabled. A test sets the streak days and the
 * claimed flags in the profile, calls Open, and reads the eggs, marks and colours. A claim goes
 * from the button through the panel to the profile, the analytics and the egg screen, then redraws
 * the panel. State set after Open is not visible until the next redraw.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "meta/login_streak.h"
#include "tests/meta/egg_screens_fixture.h"

namespace tuvari::test {
namespace {

TEST(LoginStreakProgress, ABrokenLineThroughTheFourEggs) {
  struct Case {
    int days;
    // The line bends at days 3, 7, 14 and 30, at 0.253, 0.501, 0.749 and 1, and is straight
    // between them. Day 10 is 3/7 of the way from 7 to 14: 0.501 + 0.248 * 3/7 = 0.607286. Day 22
    // is halfway from 14 to 30: 0.8745. Values below 0 and above 30 are clamped.
    float value;
  } cases[] = {{-4, 0},           {0, 0},      {1, 0.253f / 3},   {3, 0.253f}, {4, 0.315f}, {7, 0.501f},
               {10, 0.607286f},     {14, 0.749f}, {22, 0.8745f},    {30, 1},     {31, 1},     {400, 1}};
  for (const Case& c : cases) EXPECT_NEAR(LoginStreak::MapStreakToSliderValue(c.days), c.value, 1e-5f) << c.days;
}

TEST(LoginStreakProgress, EggRecordsAndTheirClaimEvents) {
  // The flags are passed in egg order and must come back on the egg of the same index, not on its
  // neighbour.
  const auto eggs = LoginStreak::BuildStreakData({true, false, true, false});
  const int days[] = {3, 7, 14, 30};
  const bool previous[] = {false, true, false, true};
  for (int i = 0; i < LoginStreak::kEggCount; ++i) {
    EXPECT_EQ(eggs[i].DayThreshold, days[i]);
    EXPECT_EQ(eggs[i].ColorIndex, i);
    EXPECT_EQ(eggs[i].DayText, "DAY " + std::to_string(days[i]));
    EXPECT_EQ(eggs[i].PreviousStreakAchieved, previous[i]) << i;
    EXPECT_EQ(LoginStreak::ClaimEvent(i), "claimed_streak_d" + std::to_string(days[i]));
  }
  // There are four eggs, so index 4 has no event name.
  EXPECT_EQ(LoginStreak::ClaimEvent(4), "");
}

// A panel wired like the scene's: four eggs with their texts, marks, badges and glows.
class LoginStreakTest : public EggScreensTest {
 protected:
  void SetUp() override {
    EggScreensTest::SetUp();
    BuildPanel();
  }
  void BuildPanel() {
    // The fault test builds a panel for each case, so an earlier one is destroyed first, and the
    // step lets the destruction finish.
    if (streak) {
      engine.Destroy(&streak->GetGameObject());
      engine.Step();
    }
    engine.Build([&] {
      GameObject& panel = CreateUiObject(engine, "LoginStreak", nullptr);
      // Inactive until Open, so the first refresh sees complete lists and not half-wired ones.
      panel.SetActive(false);
      panelImage = panel.AddComponent<Image>();
      streak = panel.AddComponent<LoginStreak>();
      // One colour for each egg plus a fifth, which the panel shows when no egg is ready.
      for (int i = 0; i < 5; ++i) streak->_Colors.push_back(Sprite("colour" + std::to_string(i)));
      for (int i = 0; i < LoginStreak::kEggCount; ++i) {
        const std::string n = std::to_string(i);
        streak->_Eggs.push_back(CreateUiObject(engine, "Egg" + n, &panel).AddComponent<Image>());
        streak->_EggsActive.push_back(Sprite("active" + n));
        streak->_EggDisable.push_back(Sprite("disabled" + n));
        streak->_DaysText.push_back(CreateUiObject(engine, "Days" + n, &panel).AddComponent<Text>());
        // Check, badge and glow each get their own mark for the egg, all hidden at first, so a
        // visible one was switched on by the panel.
        for (auto* list : {&streak->_Check, &streak->_Notifcation, &streak->_EggGlows}) {
          GameObject& mark = CreateUiObject(engine, "Mark" + n, &panel);
          mark.SetActive(false);
          list->push_back(&mark);
        }
      }
      streak->_Fill = CreateUiObject(engine, "Fill", &panel).AddComponent<Image>();
      streak->_SliderFill = CreateUiObject(engine, "Slider", &panel).AddComponent<Slider>();
      streak->_Arrow = &CreateUiObject(engine, "Arrow", &panel);
      streak->_ClaimButton = CreateUiObject(engine, "Claim", &panel).AddComponent<Button>();
    });
  }
  static SpriteRef Sprite(std::string name) {
    // The function hides the type of the same name inside this class, so the type needs its
    // namespace.
    auto sprite = std::make_shared<tuvari::Sprite>();
    sprite->name = std::move(name);
    return sprite;
  }
  void Open() {
    // The off and on pair forces the enable that triggers a refresh, also when the panel is
    // already open.
    streak->GetGameObject().SetActive(false);
    streak->GetGameObject().SetActive(true);
  }
  std::string Days(int i) const { return streak->_DaysText[i]->GetText(); }
  std::string EggSprite(int i) const { return streak->_Eggs[i]->GetSprite()->name; }
  bool Marked(const std::vector<Handle<GameObject>>& marks, int i) const { return marks[i]->ActiveSelf(); }
  std::string Colour() const { return panelImage->GetSprite() ? panelImage->GetSprite()->name : ""; }
  bool EggScreenShown() const { return ui->_StreakEarning->ActiveSelf(); }

  LoginStreak* streak = nullptr;
  Image* panelImage = nullptr;
};

TEST_F(LoginStreakTest, RefreshShowsTheOneReadyEggAndTheReachedSprites) {
  // An egg is ready when its day is reached, it is unclaimed and the egg before it is claimed; the
  // first has none before it. At 10 days with nothing claimed, eggs 0 and 1 are both reached but
  // only 0 is ready. The sprite follows the day alone, so egg 1 already looks active there.
  struct Case {
    int days;
    std::array<bool, 4> claimed;
    int ready;  // -1 none
    const char* colour;
    bool arrow;
  } cases[] = {
      {10, {false, false, false, false}, 0, "colour0", false},  // the arrow ends in egg 3's state
      {10, {true, false, false, false}, 1, "colour1", false},
      {10, {true, true, false, false}, -1, "colour4", false},
      {2, {false, false, false, false}, -1, "colour4", false},
      {30, {true, true, true, false}, 3, "colour3", true},
      {30, {false, true, true, true}, 0, "colour0", false},     // an egg claimed out of order still needs the first
      {45, {true, true, true, true}, -1, "colour4", false},
  };
  const int thresholds[] = {3, 7, 14, 30};
  for (const Case& c : cases) {
    SetStreakDays(c.days);
    Profile()._Streaks = c.claimed;
    Open();
    for (int i = 0; i < 4; ++i) {
      const bool ready = i == c.ready;
      EXPECT_EQ(Days(i), ready ? "READY!" : "DAY " + std::to_string(thresholds[i])) << c.days << " egg " << i;
      EXPECT_EQ(Marked(streak->_Notifcation, i), ready) << c.days << " egg " << i;
      EXPECT_EQ(Marked(streak->_EggGlows, i), ready) << c.days << " egg " << i;
      EXPECT_EQ(EggSprite(i), (c.days < thresholds[i] ? "disabled" : "active") + std::to_string(i));
      if (c.claimed[i]) {
        EXPECT_TRUE(Marked(streak->_Check, i)) << c.days << " egg " << i;
      }
    }
    EXPECT_EQ(Colour(), c.colour) << c.days;
    EXPECT_EQ(streak->_Arrow->ActiveSelf(), c.arrow) << c.days;
    EXPECT_NEAR(streak->_Fill->GetFillAmount(), LoginStreak::MapStreakToSliderValue(c.days), 1e-6f);
    EXPECT_NEAR(streak->_SliderFill->GetValue(), LoginStreak::MapStreakToSliderValue(c.days), 1e-6f);
    // The same panel goes through all the cases, so a refresh that added a listener without
    // removing the old one would count above one here.
    EXPECT_EQ(streak->_ClaimButton->onClick.ListenerCount(), c.ready >= 0 ? 1u : 0u) << c.days;
  }
}

TEST_F(LoginStreakTest, WithoutAProfileOrTrackerTheStreakIsZero) {
  // The tracker goes first, while there is still a profile to reach it through; then the profile
  // itself. Both gaps read as 0 days, and the panel still draws its plain texts.
  Profile()._GameTracker.reset();
  EXPECT_EQ(LoginStreak::Days(), 0);
  App::m_PlayerProfile.reset();
  EXPECT_EQ(LoginStreak::Days(), 0);
  Open();
  EXPECT_EQ(Days(0), "DAY 3");
}

TEST_F(LoginStreakTest, ClaimingMarksTheEggOpensTheEggScreenAndReadiesTheNext) {
  SetStreakDays(10);
  Open();
  // The button carries a listener for the ready egg only, here the first, and the refresh after
  // the claim moves it on to the second.
  streak->_ClaimButton->onClick.Invoke();
  EXPECT_TRUE(Profile()._Streaks[0]);
  EXPECT_EQ(EventCount("claimed_streak_d3"), 1);
  EXPECT_TRUE(EggScreenShown());
  EXPECT_EQ(ui->_StreakEarning->GetComponent<StreakScreen>()->rewardType, EggRewardType::Streak);
  EXPECT_EQ(Days(0), "DAY 3");
  EXPECT_TRUE(Marked(streak->_Check, 0));
  EXPECT_EQ(Days(1), "READY!") << "the panel refreshed after the claim";
  EXPECT_FALSE(StoredProfileMember("_Streaks")) << "the claim does not save";

  // The egg screen holds one reward at a time, so a claim made while it is open must change
  // neither the flag nor the analytics.
  streak->_ClaimButton->onClick.Invoke();  // the next egg while the first is still on the egg screen
  EXPECT_FALSE(Profile()._Streaks[1]);
  EXPECT_EQ(EventCount("claimed_streak_d7"), 0);

  // Closing the egg screen is enough: the same button now claims the second egg, with no refresh
  // in between.
  ui->_StreakEarning->SetActive(false);
  streak->_ClaimButton->onClick.Invoke();
  EXPECT_TRUE(Profile()._Streaks[1]);
  EXPECT_EQ(EventCount("claimed_streak_d7"), 1);
}

TEST_F(LoginStreakTest, OnlyAReadyEggCanBeClaimed) {
  SetStreakDays(10);
  // At 10 days with the first egg taken, only index 1 could be claimed. Each index below fails for
  // another reason, and a refusal must leave flags, events and the egg screen untouched.
  Profile()._Streaks = {true, false, false, false};
  Open();
  struct Case {
    int index;
    const char* why;
  } cases[] = {{0, "claimed already"}, {2, "not reached"}, {3, "not reached"}, {4, "no such egg"}, {-1, "no such egg"}};
  for (const Case& c : cases) {
    streak->Claim(c.index);
    EXPECT_FALSE(EggScreenShown()) << c.index << ": " << c.why;
  }
  EXPECT_EQ(Profile()._Streaks, (std::array<bool, 4>{true, false, false, false}));
  EXPECT_TRUE(analytics->events.empty());
}

TEST_F(LoginStreakTest, SetUpFaultsWarnAndLeaveThePanelAlone) {
  SetStreakDays(10);
  struct Case {
    const char* name;
    // Damages a complete panel that is still inactive, so the first refresh in Open meets the
    // fault.
    std::function<void(LoginStreak&)> breakIt;
    std::vector<const char*> warnings;
    // False means that the check stops the refresh before any text is written; true means that it
    // warns and still draws what it can. Three eggs with equally long sprite lists pass the length
    // comparison and are caught at index 3, while two day texts give one warning for each missing
    // index.
    bool refreshed;
  } cases[] = {
      {"no claim button", [](LoginStreak& s) { s._ClaimButton = nullptr; },
       {"Required components or arrays are not set up correctly."}, false},
      {"four colours", [](LoginStreak& s) { s._Colors.pop_back(); },
       {"Required components or arrays are not set up correctly."}, false},
      {"no eggs", [](LoginStreak& s) { s._Eggs.clear(); },
       {"Required components or arrays are not set up correctly."}, false},
      {"egg arrays differ", [](LoginStreak& s) { s._EggsActive.pop_back(); }, {"Egg arrays are not of the same length."},
       true},
      {"three eggs", [](LoginStreak& s) { s._Eggs.pop_back(); s._EggsActive.pop_back(); s._EggDisable.pop_back(); },
       {"Egg or sprite arrays have mismatched lengths or null elements at index 3."}, true},
      {"two day texts", [](LoginStreak& s) { s._DaysText.resize(2); },
       {"Streak components are not properly set up or out of bounds for index 2.",
        "Streak components are not properly set up or out of bounds for index 3."},
       true},
  };
  for (const Case& c : cases) {
    BuildPanel();
    c.breakIt(*streak);
    // Several cases expect the same message, so the log is emptied to keep an earlier warning from
    // satisfying a later case.
    Log::ClearHistory();
    Open();
    for (const char* warning : c.warnings) EXPECT_TRUE(Logged(warning)) << c.name << ": " << warning;
    // The first egg is intact in the cases that go on, and at 10 days it is ready, so its text
    // tells whether the refresh ran.
    EXPECT_EQ(Days(0), c.refreshed ? "READY!" : "") << c.name;
  }
}

}  // namespace
}  // namespace tuvari::test
