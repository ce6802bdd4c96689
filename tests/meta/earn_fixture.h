/*
 * Builds the earn page, its rows and the services around it, and resets the process-wide clock,
 * browser record, timer events and analytics for each test. SetUp makes the profile and the
 * services but no page; BuildPage or the first Show does that, which leaves a test time to set
 * profile flags before the page wakes. Show and Hide then switch the screen, Click presses a
 * button as a player could, and SettleRewards steps until a reward is finished. Destroying
 * `screen` does not clear `page`, so a test sets it to null before asking for a new one.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/system_browser.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_burst.h"
#include "foundation/coroutine_runner.h"
#include "meta/earn_page.h"
#include "meta/earn_panel.h"
#include "meta/uni_navigation.h"
#include "meta/ui_controller.h"
#include "player/daily_timer.h"
#include "services/analytics_service.h"
#include "services/firebase_manager.h"
#include "services/local_analytics_service.h"
#include "services/telegram_linker.h"
#include "services/telegram_share.h"
#include "tests/meta/meta_fixture.h"
#include "tests/support/recording_analytics.h"

namespace tuvari::test {

// The earn page wired like the scene's, with bare rows, a switchboard with
// the feather text and the airdrop panel, a tab bar, the messenger bridges,
// the task queue and analytics that remember events. The device clock is
// fixed at kNow; the page starts hidden (Show() opens it).
class EarnPageTest : public MetaTest {
 protected:
  static inline const DateTime kNow = DateTime::Of(2024, 6, 1, 12, 0, 0);

  void SetUp() override {
    // Fixed before the profile and the services are made, so a time read from this clock during a
    // test equals kNow and reset stamps can be compared exactly.
    WallClock::SetSource([] { return kNow.Ticks(); });
    SystemBrowser::ClearRecorded();
    DailyTimer::ClearEvents();
    analytics = testing::InstallRecordingAnalytics();
    profile = &MakeProfile();
    // Marks the tutorial as seen, so the page opens on its body; the tutorial test clears the flag
    // before Show.
    profile->_EarnTut = true;
    engine.Build([&] { BuildServices(); });
  }
  // The clock source, timer events, analytics and browser record outlive the fixture; one left in
  // place would carry over into the next test.
  void TearDown() override {
    WallClock::SetSource(nullptr);
    DailyTimer::ClearEvents();
    AnalyticsService::Install(nullptr);
    SystemBrowser::ClearRecorded();
  }

  void BuildServices() {
    GameObject* services = engine.CreateObject("Services");
    services->AddComponent<CoroutineRunner>();
    services->AddComponent<FirebaseManager>();
    services->AddComponent<TelegramShare>();
    services->AddComponent<TelegramLinker>();
    GameObject* root = &CreateUiObject(engine, "Switchboard", nullptr);
    ui = root->AddComponent<UIController>();
    ui->_FeatherText = CreateUiObject(engine, "FeatherText", root).AddComponent<Text>();
    ui->_Airdrop = &CreateUiObject(engine, "Airdrop", root);
    // Starts off, so a test that leaves for the wallet can see the panel being turned on. The tab
    // bar starts on, the state rewards have to give back.
    ui->_Airdrop->SetActive(false);
    tabBar = &CreateUiObject(engine, "TabBar", root);
    tabBar->AddComponent<UniNavigation>();
    ui->_Navigation = tabBar;
  }

  // One row: a button with its marks and a burst anchor.
  struct Row {
    Button* button;
    GameObject* check;
    GameObject* arrow;
    GameObject* loading;
    RectTransform* anchor;
  };
  // Leaves the row in its undone state: arrow shown, check mark and spinner off. The page moves it
  // on from there.
  Row MakeRow(const std::string& name, GameObject& list) {
    GameObject& object = CreateUiObject(engine, name, &list);
    Row row{object.AddComponent<Button>(), &CreateUiObject(engine, "Check", &object),
            &CreateUiObject(engine, "Arrow", &object), &CreateUiObject(engine, "Loading", &object),
            CreateUiObject(engine, "Anchor", &object).GetComponent<RectTransform>()};
    row.check->SetActive(false);
    row.loading->SetActive(false);
    return row;
  }

  // Builds the page inactive; `edit` may unwire parts before it first wakes.
  void BuildPage(const std::function<void(EarnPage&)>& edit = nullptr) {
    engine.Build([&] {
      screen = &CreateUiObject(engine, "EarnScreen", nullptr);
      // Must come before the component is added: on an inactive object EarnPage does not wake, so
      // it sees the handles only after all of them, and `edit`, are done.
      screen->SetActive(false);
      page = screen->AddComponent<EarnPage>();
      screen->AddComponent<AudioSource>();
      page->_tut = &CreateUiObject(engine, "Tutorial", screen);
      page->_earn = &CreateUiObject(engine, "Body", screen);
      GameObject& list = CreateUiObject(engine, "Rows", page->_earn.Get());
      // The follow, wallet and streak rows share this parent, so a row's sibling index in it gives
      // its place among all of them. The daily rows sit directly under the body.
      social = &list;
      for (int i = 0; i < EarnPage::kFollowRows; ++i) {
        Row row = MakeRow("Follow" + std::to_string(i), list);
        page->_FollowBtns.push_back(row.button);
        page->_Check.push_back(row.check);
        page->_Arrow.push_back(row.arrow);
        page->_Loading.push_back(row.loading);
        page->_CoinIcon.push_back(row.anchor);
      }
      // Fewer addresses than follow rows: row 3 has no entry, and its test expects it to open
      // through the messenger bridge instead of the browser.
      page->urls = {"https://x.example/tuvari", "", "https://video.example/tuvari"};
      Row wallet = MakeRow("Wallet", list);
      page->_WalletBtn = wallet.button;
      page->_WalletCheck = wallet.check;
      page->_WalletArrow = wallet.arrow;
      page->_LoginStreak = MakeRow("Streak", list).button;
      BuildDailyRows(*page->_earn);
      BuildTaskList(*page->_earn);
      // Runs last, so it can clear a handle or shorten a list that the building above has just
      // filled.
      if (edit) edit(*page);
    });
  }
  // One daily row's fields.
  struct DailyFields {
    // References into the page's own handles, which lets one builder fill both daily rows. The
    // braces in BuildDailyRows fill them by position, and timer, currency, arrow and check have
    // the same type, so swapping two of them compiles and wires the row wrongly.
    Handle<Button>& button;
    Handle<GameObject>& timer;
    Handle<GameObject>& currency;
    Handle<RectTransform>& featherIcon;
    Handle<Text>& timerText;
    Handle<GameObject>& arrow;
    Handle<GameObject>& check;
  };
  void BuildDailyRow(const std::string& name, GameObject& body, DailyFields fields) {
    Row row = MakeRow(name, body);
    fields.button = row.button;
    fields.arrow = row.arrow;
    fields.check = row.check;
    fields.featherIcon = row.anchor;
    fields.currency = &CreateUiObject(engine, "Reward", &row.button->GetGameObject());
    fields.timerText = CreateUiObject(engine, "Timer", &row.button->GetGameObject()).AddComponent<Text>();
    // The countdown's object is the one that carries its text, so switching the timer on or off
    // shows or hides the text with it.
    fields.timer = &fields.timerText->GetGameObject();
  }
  void BuildDailyRows(GameObject& body) {
    BuildDailyRow("Daily", body,
                  {page->_DailyBtn, page->_DailyTimer, page->_DailyCurrency, page->_DailyFeatherIcon,
                   page->_DailyTimerText, page->_DailyArrow, page->_DailyCheck});
    BuildDailyRow("Share", body,
                  {page->_DailyShareBtn, page->_DailyShareTimer, page->_DailyShareCurrency,
                   page->_DailyShareFeatherIcon, page->_DailyShareTimerText, page->_DailyShareArrow,
                   page->_DailyShareCheck});
    // Hangs from the gift row's feather icon, so the "Daily" row has to be built first; before
    // that the handle is empty.
    GameObject& burst = CreateUiObject(engine, "Burst", &page->_DailyFeatherIcon->GetGameObject());
    auto* coins = burst.AddComponent<UiParticleBurst>();
    // The burst stays quiet when the page is shown and plays when a reward starts it. The short
    // lifetime keeps the wait for the tab bar brief.
    coins->playOnEnable = false;
    coins->lifetime = 0.5f;
    page->_Coins = coins;
  }
  void BuildTaskList(GameObject& body) {
    page->_Content = CreateUiObject(engine, "Tasks", &body).GetComponent<RectTransform>();
    page->_Icons = {SpriteLibrary::Get("icon_share"), SpriteLibrary::Get("button_play")};
    page->_CoinSprite = SpriteLibrary::Get("icon_feather");
    page->_GemSprite = SpriteLibrary::Get("icon_gem");
    // Runs for a new row's root. It captures nothing and takes the engine from the root, so it
    // does not depend on the fixture, and it leaves the row undone like MakeRow does.
    page->_EarnPrefab = {"TaskRow", [](GameObject& root) {
                           Engine& e = root.GetEngine();
                           root.AddComponent<RectTransform>();
                           auto* panel = root.AddComponent<EarnPanel>();
                           panel->btn = root.AddComponent<Button>();
                           panel->_Title = CreateUiObject(e, "Title", &root).AddComponent<Text>();
                           panel->_CoinAmount = CreateUiObject(e, "Amount", &root).AddComponent<Text>();
                           panel->_CoinSprite = CreateUiObject(e, "RewardSprite", &root).AddComponent<Image>();
                           panel->_Icon = CreateUiObject(e, "Icon", &root).AddComponent<Image>();
                           panel->_CoinRect = CreateUiObject(e, "Anchor", &root).GetComponent<RectTransform>();
                           panel->_Loading = &CreateUiObject(e, "Loading", &root);
                           panel->_Arrow = &CreateUiObject(e, "Arrow", &root);
                           panel->_Check = &CreateUiObject(e, "Check", &root);
                           panel->_Loading->SetActive(false);
                           panel->_Check->SetActive(false);
                         }};
  }
  // Builds a fully wired page when the test has not made one. Activating the screen for the first
  // time both wakes the page and shows it.
  void Show() {
    if (!page) BuildPage();
    screen->SetActive(true);
  }
  void Hide() { screen->SetActive(false); }

  bool TabBarShown() const { return tabBar->ActiveSelf(); }
  std::string FeatherText() const { return ui->_FeatherText->GetText(); }
  // Does nothing on a disabled button, as for a player. To reach a guard behind a disabled button,
  // a test calls the page's method directly.
  static void Click(Button* button) {
    if (button->IsInteractable()) button->onClick.Invoke();
  }
  static bool Enabled(const Handle<Button>& button) { return button->IsEnabled(); }
  bool EventLogged(const std::string& name) const {
    for (const auto& e : analytics->events)
      if (e.name == name) return true;
    return false;
  }
  std::vector<EarnPanel*> TaskRows() const {
    std::vector<EarnPanel*> rows;
    for (const auto& child : page->_Content->GetGameObject().Children())
      if (child->IsAlive()) rows.push_back(child->GetComponent<EarnPanel>());
    return rows;
  }
  // Steps until the page has nothing in flight (or the seconds run out).
  void SettleRewards(double seconds = 10) {
    // Measured in real time, so the wait ends even with the time scale at 0. Running out of time
    // is not reported; the caller checks `pending` and the tab bar afterwards. The default 10 s
    // outlasts a follow's six-second wait.
    const double end = engine.GetTime().realTime + seconds;
    while ((!page->pending.empty() || !TabBarShown()) && engine.GetTime().realTime < end) engine.Step();
  }

  LocalAnalyticsService* analytics = nullptr;
  PlayerProfile* profile = nullptr;
  UIController* ui = nullptr;
  GameObject* tabBar = nullptr;
  GameObject* screen = nullptr;
  GameObject* social = nullptr;
  EarnPage* page = nullptr;
};

}  // namespace tuvari::test
