/*
 * Builds the home screen in memory on top of the shell fixture and drives it through frames, key
 * presses and scene loads, reading the results back from the profile, the widgets, the log and the
 * stored preferences. SetUp wires one set of objects for each test; a test then prepares the
 * profile, the server clock or a backend record, and calls ShowHome, which is what starts the
 * page's work. The order matters, because the first showing reads that state at once. Several
 * values are static and outlive a test (the demo feather counter, the daily timer's events, the
 * earn text), so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/coroutine_runner.h"
#include "meta/currency_per_minute.h"
#include "meta/earn_page.h"
#include "meta/home_page.h"
#include "meta/invite_controller.h"
#include "meta/navigation_shop.h"
#include "meta/offline_earnings_manager.h"
#include "meta/panel.h"
#include "player/daily_timer.h"
#include "player/stats.h"
#include "services/api_manager.h"
#include "tests/meta/shell_fixture.h"

namespace tuvari::test {
namespace {

// The switchboard's bare panels with the home page on `Home` (its two
// figures, music and quest shortcut), the currency bar's feather text, the
// idle income, the earn tab with its lock, a bare hidden earn page, the
// referral tiers, the offline-earnings rules, the task queue and an inactive
// backend client (found, never started) whose record a test can fill.
class HomePageTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    profile = &MakeProfile();
    // The demo counter is static, so a value left by an earlier test would show up in the counter
    // text that the creation tests compare with 0.000.
    HomePage::featherPerMinute = 0;
    engine.Build([&] {
      GameObject* backend = engine.CreateObject("Backend");
      api = backend->AddComponent<ApiManager>();
      backend->SetActive(false);
      engine.CreateObject("Tasks")->AddComponent<CoroutineRunner>();
      GameObject* home = ui->_Home.Get();
      page = home->AddComponent<HomePage>();
      music = home->AddComponent<AudioSource>();
      music->SetClipByName("home_music");
      music->SetLoop(true);
      page->_Music = music;
      page->_Navigation = ui->_Navigation;
      page->_FeatherAmount = CreateUiObject(engine, "FeatherAmount", home).AddComponent<Text>();
      page->_FeatherCounter = CreateUiObject(engine, "FeatherCounter", home).AddComponent<Text>();
      page->_RoadMapBtn = engine.CreateObject("RoadMap", home);
      ui->_FeatherText = CreateUiObject(engine, "FeatherText", ui->_Currencies.Get()).AddComponent<Text>();
      idle = engine.CreateObject("CurrencyPerMinute")->AddComponent<CurrencyPerMinute>();
      GameObject& tab = CreateUiObject(engine, "EarnTab", ui->_Navigation.Get());
      tab.AddComponent<Image>();
      tab.AddComponent<Button>();
      earnTab = tab.AddComponent<NavigationShop>();
      earnTab->imgs.push_back(tab.GetComponent<Image>());
      earnTab->_Desat = std::make_shared<Material>("Desaturate");
      earnTab->_Notification = engine.CreateObject("Badge", &tab);
      GameObject* earnScreen = engine.CreateObject("EarnScreen");
      // The earn screen stays off for the whole set-up, so a task list found on it was built from
      // the home page and not by the page showing itself.
      earnScreen->SetActive(false);
      earn = earnScreen->AddComponent<EarnPage>();
      // The page and the tab share one EarnPage: the home page fills its list, the tab holds it
      // beside its lock and badge.
      page->_EarnPage = earn;
      earnTab->_EarnPage = earn;
      invite = engine.CreateObject("Invite")->AddComponent<InviteController>();
      offline = engine.CreateObject("OfflineEarningsManager")->AddComponent<OfflineEarningsManager>();
    });
  }
  void TearDown() override {
    // Handlers added by a test capture its local variables by reference, as the refill counter
    // below does, so they must go before another test can raise the event.
    DailyTimer::ClearEvents();
    HomePage::featherPerMinute = 0;
    App::Earn.clear();
    ShellTest::TearDown();
  }

  // Switches both panels on and runs one frame. Work that spans several frames, such as the first
  // start, needs more steps after this call.
  void ShowHome() {
    SetPanel(ui->_Home, true);
    SetPanel(ui->_Navigation, true);
    engine.Step();
  }
  // The energy bar half empty with its refill time passed, and the server clock set.
  void EnergyDue() {
    // The clock stands at 12:00 and the refill was due at 11:00, so the next energy check raises
    // 50 to 100. Call it before ShowHome, because the first check comes with the showing.
    ServerClock::server_time_utc = DateTime::Of(2024, 3, 4, 12);
    profile->_Energy = 50;
    profile->_OutOfEnergy = DateTime::Of(2024, 3, 4, 11);
  }
  std::string FeatherText() { return ui->_FeatherText->GetText(); }
  // A server record with this many referred friends, applied as the backend client applies one.
  void Refer(int friends) {
    // Replaces the whole record, so the count is the new total and not an addition to the last
    // one. Listeners run inside Raise, and the texts can be read as soon as this returns.
    ApiManager::User user;
    for (int i = 0; i < friends; ++i) user.referred_users.push_back({"id" + std::to_string(i), "@friend" + std::to_string(i)});
    api->userData = user;
    api->gotUserData.Raise();
  }
  // Every social row of the earn page done.
  void FinishSocialRows() {
    profile->_FollowX = profile->_FollowTG = profile->_FollowYT = profile->_WalletConnected = true;
  }
  bool CountersShown() { return page->_FeatherAmount->GetGameObject().ActiveSelf(); }

  PlayerProfile* profile = nullptr;
  ApiManager* api = nullptr;
  HomePage* page = nullptr;
  AudioSource* music = nullptr;
  CurrencyPerMinute* idle = nullptr;
  NavigationShop* earnTab = nullptr;
  EarnPage* earn = nullptr;
  InviteController* invite = nullptr;
  OfflineEarningsManager* offline = nullptr;
};

// 105 feathers open the earn tab but not, for a first-time player, the home figures and their time loop.
TEST_F(HomePageTest, TheFiguresAndTheTimeLoopNeedMoreThan105FeathersOnTheFirstLaunch) {
  // The two limits differ at exactly 105: the tab opens at 105 or more, the figures need more than
  // 105. At 104.99 both stay shut. An unlocked earn tab opens with 0 feathers but does not bring
  // the figures, and a player past the first launch gets the figures with 0 feathers while the tab
  // stays locked.
  struct Case {
    bool firstCrack;
    float feathers;
    bool earnUnlocked;
    bool counters;
    bool earnOpen;
  };
  const Case cases[] = {
      {true, 105, false, false, true},     {true, 105.01f, false, true, true}, {true, 104.99f, false, false, false},
      {true, 0, true, false, true},        {false, 0, false, true, false},
  };
  for (const Case& c : cases) {
    profile->_FirstCrack = c.firstCrack;
    profile->_Feathers = c.feathers;
    profile->_EarnUnlocked = c.earnUnlocked;
    // Puts the energy back to 50 for each case; otherwise a refill from the case before would pass
    // for a running loop in this one.
    EnergyDue();
    ShowHome();
    const std::string label = std::to_string(c.feathers) + (c.firstCrack ? " first launch" : "");
    EXPECT_EQ(CountersShown(), c.counters) << label;
    EXPECT_EQ(page->_FeatherCounter->GetGameObject().ActiveSelf(), c.counters) << label;
    EXPECT_EQ(profile->_Energy, c.counters ? 100 : 50) << label << ": the loop's energy check";
    EXPECT_EQ(earnTab->GetComponent<Button>()->IsEnabled(), c.earnOpen) << label;
    // A locked tab is drawn with the desaturating material, an open one without it, so the look
    // must agree with the button's state.
    EXPECT_EQ(earnTab->imgs[0]->GetSharedMaterial() == earnTab->_Desat, !c.earnOpen) << label;
    // Hiding both panels makes the next ShowHome a real showing, which is when the limits are
    // evaluated again.
    SetPanel(ui->_Home, false);
    SetPanel(ui->_Navigation, false);
  }
}

TEST_F(HomePageTest, TheTimeLoopChecksTheEnergyEvery61SecondsOnlyWhileTheScreenIsShown) {
  profile->_FirstCrack = false;
  int refills = 0;
  DailyTimer::OnEnergy.Add([&refills] { ++refills; });
  EnergyDue();
  ShowHome();
  EXPECT_EQ(profile->_Energy, 100);
  EXPECT_EQ(profile->_OutOfEnergy, DateTime::MinValue());
  EXPECT_EQ(refills, 1);

  // Only the energy is lowered here. The refill time is still MinValue from the first refill,
  // which counts as passed, so the next check refills.
  profile->_Energy = 50;
  // At 60.5 s the second check is not due yet; one more second brings the total to 61.5 and past
  // the 61 s interval.
  engine.StepSeconds(60.5);
  EXPECT_EQ(profile->_Energy, 50);
  engine.StepSeconds(1);
  EXPECT_EQ(profile->_Energy, 100);
  EXPECT_EQ(refills, 2);

  SetPanel(ui->_Home, false);
  profile->_Energy = 50;
  // 125 s would hold two checks, at 61 and 122, if the loop went on behind the hidden screen.
  engine.StepSeconds(125);
  EXPECT_EQ(profile->_Energy, 50) << "no loop while hidden";
  ShowHome();
  EXPECT_EQ(profile->_Energy, 100) << "a new loop at the next showing";
}

// The clock is left unset, unlike in EnergyDue. The 62 s cover the check at the showing and the
// one after it, and neither may touch the energy or the refill time.
TEST_F(HomePageTest, WithoutTheServerClockTheEnergyIsNeverRefilled) {
  profile->_FirstCrack = false;
  profile->_Energy = 50;
  profile->_OutOfEnergy = DateTime::Of(2024, 3, 4, 11);
  ShowHome();
  engine.StepSeconds(62);
  EXPECT_EQ(profile->_Energy, 50);
  EXPECT_EQ(profile->_OutOfEnergy, DateTime::Of(2024, 3, 4, 11));
}

// The offline-earnings rules run first (their clock fetch answers at once on
// this build), then the day's login is counted; a second showing counts nothing.
TEST_F(HomePageTest, TheFirstStartRunsTheOfflineCheckThenCountsTheDaysLoginOnce) {
  ServerClock::server_time_utc = DateTime::Of(2024, 3, 4, 12);
  profile->_FeatherRatePerMinute = 2;
  profile->_LastLoginTime = DateTime::Of(2024, 3, 4, 11);
  // Makes sure that the hour away at 2 feathers a minute does qualify for the popup. Without this,
  // the zero balance below could simply mean that nothing was owed.
  ASSERT_TRUE(offline->ShouldShowOfflineEarningsPopup());
  ShowHome();
  // The login is counted in a task after the offline check, so a few frames must pass before the
  // stat is read.
  engine.StepFrames(3);
  EXPECT_EQ(profile->_GameTracker->GetStatValue(StatType::LoginStreak), 1);
  EXPECT_FLOAT_EQ(profile->_Feathers, 0) << "the check pays nothing and opens nothing";

  SetPanel(ui->_Home, false);
  ShowHome();
  engine.StepFrames(3);
  EXPECT_EQ(profile->_GameTracker->GetStatValue(StatType::LoginStreak), 1) << "only the first start";
}

TEST_F(HomePageTest, WithoutTheOfflineRulesTheLoginIsCountedAtOnce) {
  // Removed at once and not at the end of a frame, so the page cannot find the rules when ShowHome
  // starts it.
  engine.DestroyImmediate(offline);
  ServerClock::server_time_utc = DateTime::Of(2024, 3, 4, 12);
  ShowHome();
  engine.StepFrames(3);
  EXPECT_EQ(profile->_GameTracker->GetStatValue(StatType::LoginStreak), 1);
}

// A counter that cannot count: the first start ends with the fault on the log.
class FailingStat : public Stat {
 public:
  void IncrementValue() override { throw std::runtime_error("login count failed"); }
};

TEST_F(HomePageTest, AFailedLoginCountIsLoggedAndEndsTheFirstStart) {
  // Replaces the tracker's login counter before the showing, so the first start runs into the
  // exception.
  profile->_GameTracker->Stats[StatType::LoginStreak] = std::make_shared<FailingStat>();
  ServerClock::server_time_utc = DateTime::Of(2024, 3, 4, 12);
  ShowHome();
  engine.StepFrames(3);
  // The exception must end in the log and not escape from the frame step, and the screen must stay
  // up although its start was cut short.
  EXPECT_TRUE(Logged("login count failed"));
  EXPECT_TRUE(Shown(ui->_Home));
}

// The task list is built with the home screen, before the earn tab is ever opened.
struct EarnListCase {
  // The text goes into App::Earn before the showing. A null expected message means that the log is
  // not checked for that case.
  const char* earnText;
  bool loaded;
  const char* logged;
};

class HomeEarnListTest : public HomePageTest, public ::testing::WithParamInterface<EarnListCase> {};

TEST_P(HomeEarnListTest, TheEarnTaskListIsBuiltWhenTheHomeScreenIsCreated) {
  const EarnListCase& c = GetParam();
  App::Earn = c.earnText;
  ShowHome();
  EXPECT_EQ(earn->loaded, c.loaded);
  EXPECT_FALSE(earn->GetGameObject().ActiveSelf()) << "the page itself stays hidden";
  if (c.logged) {
    EXPECT_TRUE(Logged(c.logged));
  }
  EXPECT_EQ(page->_FeatherCounter->GetText(), "0.000 <sprite=0>") << "the rest of the creation ran";
}

// Broken JSON also ends with loaded set, so the flag says that the text has been dealt with, not
// that it gave any rows.
INSTANTIATE_TEST_SUITE_P(Texts, HomeEarnListTest,
                         ::testing::Values(EarnListCase{"", false, nullptr},  // tried again when the page shows
                                           EarnListCase{R"({"earnItems": []})", true, nullptr},
                                           EarnListCase{"{not json", true, "Failed to load news items from JSON: "}));

TEST_F(HomePageTest, TheRateLineMultipliesByTheReferralTierAndEachDemoFeatherAddsOnePipesShare) {
  // Three friends complete the tiers of 1 and 2, which gives x3: 12.5 * 3 = 37.5 a minute.
  profile->_FeatherRatePerMinute = 12.5f;
  Refer(3);  // the second tier: x3
  ShowHome();
  EXPECT_EQ(page->_FeatherAmount->GetText(), "37.500 <sprite=0> / MIN");
  EXPECT_EQ(page->_FeatherCounter->GetText(), "0.000 <sprite=0>");
  page->UpdateFeatherCounter();
  page->UpdateFeatherCounter();
  EXPECT_FLOAT_EQ(HomePage::featherPerMinute, 2.5f);  // 37.5 / 30 each
  EXPECT_EQ(page->_FeatherCounter->GetText(), "2.500 <sprite=0>");
  EXPECT_FLOAT_EQ(profile->_Feathers, 0) << "display only";

  // A backend answer rewrites both lines.
  profile->_FeatherRatePerMinute = 20;
  // Blanked so that the expected text can only come from a rewrite. The rate line follows the new
  // rate, 20 * 3 = 60, while the demo total stays at 2.5 because it is kept in the static and not
  // worked out from the rate.
  page->_FeatherCounter->SetText("");
  api->gotUserData.Raise();
  EXPECT_EQ(page->_FeatherAmount->GetText(), "60.000 <sprite=0> / MIN");
  EXPECT_EQ(page->_FeatherCounter->GetText(), "2.500 <sprite=0>");
}

TEST_F(HomePageTest, TheIdleIncomePaysEachFullMinuteOfGameTimeAndDropsTheRest) {
  struct Case {
    float rate;
    int friends;  // referred; a reached tier is never lost, so the counts only grow
    float balance;
    float paid;
    const char* text;
  };
  // Each row pays one minute at rate times tier multiplier: 987.3 + 12.5 = 999.8 shows as 999,
  // 999900 + 300 = 1000200 shows as 1M, and seven friends give 12.5 * 5 = 62.5, shown as 62.
  const Case cases[] = {
      {12.5f, 0, 987.3f, 999.8f, "999"},  // truncated, not rounded up to 1K
      {0, 0, 1234.9f, 1234.9f, "1.23K"},  // nothing paid, the text still rewritten
      {300, 0, 999900, 1000200, "1M"},
      {12.5f, 7, 0, 62.5f, "62"},  // the third tier: x5
  };
  for (const Case& c : cases) {
    profile->_FeatherRatePerMinute = c.rate;
    profile->_Feathers = c.balance;
    Refer(c.friends);
    // A marker text: the row with rate 0 leaves the balance alone, so only the changed text proves
    // that the payment step ran.
    ui->_FeatherText->SetText("stale");
    // Setting the timer just past a minute saves stepping 60 s for each row, and leaves a
    // remainder that must be dropped.
    idle->featherTimer = 60.69f;  // the next frame takes it to 60.7
    engine.Step();
    EXPECT_FLOAT_EQ(profile->_Feathers, c.paid) << c.rate;
    EXPECT_EQ(FeatherText(), c.text) << c.rate;
    EXPECT_FLOAT_EQ(idle->featherTimer, 0) << "the 0.7 s are not carried over";
  }
  // Without the invitation tab the multiplier is 1.
  engine.DestroyImmediate(invite);
  profile->_FeatherRatePerMinute = 1;
  profile->_Feathers = 0;
  // The loop above left the timer at 0, so 59.9 s pays nothing and the next 0.2 s crosses the
  // minute, paying 1 * 1.
  engine.StepSeconds(59.9);
  EXPECT_FLOAT_EQ(profile->_Feathers, 0);
  engine.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(profile->_Feathers, 1);
  EXPECT_FALSE(PlayerPrefs::HasKey(App::kProfileKey)) << "not saved here";
}

TEST_F(HomePageTest, TheWrongOrientationNoticePausesTheIdleIncome) {
  profile->_FeatherRatePerMinute = 10;
  ui->OrientationWrong(true);
  // Longer than a minute, so a timer that ignored the notice would have paid by now. The later
  // 60.1 s must pay exactly one minute, which shows that the paused time was not saved up either.
  engine.StepSeconds(70);
  EXPECT_FLOAT_EQ(profile->_Feathers, 0);
  ui->OrientationWrong(false);
  engine.StepSeconds(60.1);
  EXPECT_FLOAT_EQ(profile->_Feathers, 10);
}

TEST_F(HomePageTest, TheEleventhPressOfGAndEveryLaterOneWipesTheStoreAndShowsTheShutdownNotice) {
  auto& input = engine.AddSystem<InputSystem>();
  ShowHome();
  auto press = [&] {
    // The marker is written again before each press, so its absence afterwards means that this
    // very press wiped the store, not an earlier one.
    PlayerPrefs::SetInt("Marker", 1);
    input.QueueKey(KeyCode::G, true);
    engine.Step();
    // The release gets its own frame; the next key-down then counts as a new press and not as a
    // held key.
    input.QueueKey(KeyCode::G, false);
    engine.Step();
  };
  for (int i = 0; i < 10; ++i) press();
  EXPECT_EQ(page->gg, 10);
  EXPECT_TRUE(PlayerPrefs::HasKey("Marker"));
  EXPECT_FALSE(Shown(ui->_Shutdown));
  press();
  EXPECT_FALSE(PlayerPrefs::HasKey("Marker"));
  EXPECT_TRUE(Shown(ui->_Shutdown));
  press();
  EXPECT_FALSE(PlayerPrefs::HasKey("Marker"));
  EXPECT_EQ(page->gg, 12);
}

TEST_F(HomePageTest, MutedMusicIsSilencedAtOnceAndPlaysSilentlyAfterAPause) {
  // The preference must be stored before the showing, because the page settles the volume there.
  // One frame later it is already 0, with no fade down from 0.6.
  PlayerPrefs::SetInt(PreferenceKeys::Prefixed(PreferenceKeys::musicOff), 1);
  music->SetVolume(0.6f);
  ShowHome();
  EXPECT_FLOAT_EQ(music->GetVolume(), 0);
  engine.SendApplicationPause(true);
  EXPECT_FALSE(music->IsPlaying());
  // Resuming restarts playback but must not bring the volume back: the track plays on at 0.
  engine.SendApplicationPause(false);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FLOAT_EQ(music->GetVolume(), 0);
}

TEST_F(HomePageTest, MusicFadesInOverHalfASecondWhenOn) {
  // Starting from 0 makes the fade visible: still under 0.6 after the first frame, and exactly 0.6
  // once the half second is over.
  music->SetVolume(0);
  ShowHome();
  EXPECT_LT(music->GetVolume(), 0.6f);
  engine.StepSeconds(0.55);
  EXPECT_FLOAT_EQ(music->GetVolume(), 0.6f);
}

TEST_F(HomePageTest, OnlyTheSceneAtBuildIndexTwoHidesTheHomeScreenAndTheTabBar) {
  // Scenes get their build index in the order they are added, so the third one has index 2. Adding
  // or reordering an entry here changes which scene hides the panels.
  engine.Scenes().AddToBuild("Startup", [](Engine&) {});
  engine.Scenes().AddToBuild("Home", [](Engine&) {});
  engine.Scenes().AddToBuild("Trophy", [](Engine&) {});
  ShowHome();
  engine.Scenes().LoadScene(1);
  // Gives the load time to finish and the page time to react before the panels are looked at.
  engine.StepFrames(2);
  EXPECT_TRUE(Shown(ui->_Home));
  EXPECT_TRUE(Shown(ui->_Navigation));
  engine.Scenes().LoadScene(2);
  engine.StepFrames(2);
  EXPECT_FALSE(Shown(ui->_Home));
  EXPECT_FALSE(Shown(ui->_Navigation));
}

TEST_F(HomePageTest, TheEarnBadgeShowsOnlyOnAnOpenTabWithUnfinishedTasks) {
  struct Case {
    bool open;
    bool unfinished;
    bool badge;
  };
  for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    profile->_EarnUnlocked = c.open;
    profile->_FollowX = profile->_FollowTG = profile->_FollowYT = profile->_WalletConnected = false;
    if (!c.unfinished) FinishSocialRows();
    // The badge is decided when the tab is shown, so the bar is switched off and on after the
    // profile changes. Without that the tab would keep the last case's badge.
    SetPanel(ui->_Navigation, false);
    SetPanel(ui->_Navigation, true);
    EXPECT_EQ(earnTab->_Notification->ActiveSelf(), c.badge) << c.open << c.unfinished;
  }
}

}  // namespace
}  // namespace tuvari::test
