/*
 * Checks the invitation screens against backend records made by the tests: how the number of
 * referred friends turns into tiers, texts, colours and an idle multiplier, and how the tab moves
 * between tutorial, invitation and friends list. Receive stores a record and raises the client's
 * event, and the controller redraws from it in the same call. The friends list instead reads the
 * record when it opens, so there the record has to come first. The tab tests extend the tier
 * fixture and share its canvas, backend client and controller.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "meta/invite_controller.h"
#include "meta/invite_obj_setup.h"
#include "meta/referral_panel.h"
#include "meta/referrals_ui.h"
#include "services/api_manager.h"
#include "services/clipboard.h"
#include "services/telegram_share.h"
#include "services/web_share.h"
#include "tests/meta/screen_fixture.h"

namespace tuvari::test {
namespace {

// Made-up highlight colours that differ from each other and from white and the grey, so a row
// painted with the wrong one cannot pass.
constexpr Color kActiveMain{1, 0.8f, 0.2f};
constexpr Color kActiveReferral{0.2f, 0.9f, 0.4f};
constexpr Color kGrey = InviteController::kReferralGrey;

// The tier controller with its ten rows, the share bridges and a backend
// client that is never started (its record is set by the tests).
class InviteTest : public ScreenTest {
 protected:
  void SetUp() override {
    engine.Build([&] {
      BuildBase();
      GameObject* backend = engine.CreateObject("Backend");
      api = backend->AddComponent<ApiManager>();
      // Only the component is disabled, not its object, because the share bridges and the
      // clipboard live on the same object and have to stay usable.
      api->SetEnabled(false);
      backend->AddComponent<TelegramShare>();
      backend->AddComponent<WebShare>();
      backend->AddComponent<Clipboard>();
      BuildTiers();
    });
  }
  // Must run inside engine.Build, together with the backend: the controller needs its rows and
  // lists filled before it starts.
  void BuildTiers() {
    GameObject& page = CreateUiObject(engine, "InvitePage", canvas);
    invite = page.AddComponent<InviteController>();
    invite->_ReferralLink = &Label("Link", &page);
    invite->_BonusText = &Label("Bonus", &page);
    invite->_Copied = &CreateUiObject(engine, "Copied", &page);
    invite->_Copied->SetActive(false);
    // Walks over pointers to the controller's fields, so each new button is stored straight into
    // the field named beside it.
    for (auto [field, name] : {std::pair{&invite->_TelegramShare, "Share"}, {&invite->_Copy, "Copy"},
                               {&invite->_DeviceShare, "DeviceShare"}})
      *field = CreateUiObject(engine, name, &page).AddComponent<Button>();
    invite->_Cols = {kActiveMain, kActiveReferral};
    // All the lists are filled in step: index j means the same tier in each of them, and the tests
    // read them that way.
    for (int j = 0; j < InviteController::kTierCount; ++j) {
      GameObject& row = CreateUiObject(engine, "Tier" + std::to_string(j), &page);
      invite->_MainBtnImg.push_back(row.AddComponent<Image>());
      invite->_RefBtnImg.push_back(CreateUiObject(engine, "Box", &row).AddComponent<Image>());
      invite->_BoxReferredCount.push_back(&Label("Count", &row));
      invite->_TitleReferred.push_back(&Label("Title", &row));
      invite->_RewardText.push_back(&Label("Reward", &row));
    }
  }
  // A server record with n referred friends, applied as the backend client applies one.
  void Receive(int referred, const std::string& link = "https://t.me/TuvariBirdBot?start=r42") {
    ApiManager::User user;
    user.referral_link = link;
    for (int i = 0; i < referred; ++i) user.referred_users.push_back({"id" + std::to_string(i), "@friend" + std::to_string(i)});
    api->userData = user;
    api->gotUserData.Raise();
  }
  std::string Count(int j) { return invite->_BoxReferredCount[j]->GetText(); }
  // Dereferences the row's CanvasGroup, which BuildTiers does not add itself, so call it only
  // after the controller has drawn the rows.
  CanvasGroup& Group(int j) { return *invite->_MainBtnImg[j]->GetGameObject().GetComponent<CanvasGroup>(); }

  ApiManager* api = nullptr;
  InviteController* invite = nullptr;
};

struct TierCase {
  // The latest tier is an index from 0, with -1 for none reached; the multiplier is then 1.
  int referred;
  int latest;
  int multiplier;
  const char* bonus;
  std::array<const char*, 10> counts;
  std::array<bool, 10> open;  // fully shown and interactive
};

TEST_F(InviteTest, TiersFollowTheReferralCount) {
  const char* none = "INVITE FRIENDS TO\nGAIN BONUSES";
  // Friends fill the tiers in turn. With 2, the first takes 1 and the second shows 1 / 2. With 50,
  // the first seven take 45 (1+2+4+6+8+10+14), so the eighth shows 5 / 16. Above the full 99 the
  // last tier stays active. The reached tier and the one after it are open; the finished ones
  // before and the later ones are dimmed.
  const TierCase cases[] = {
      {0, -1, 1, none,
       {"0 / 1", "0 / 2", "0 / 4", "0 / 6", "0 / 8", "0 / 10", "0 / 14", "0 / 16", "0 / 18", "0 / 20"},
       {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {2, 0, 2, "2X IDLE EARNINGS INCREASE",
       {"ACTIVE", "1 / 2", "0 / 4", "0 / 6", "0 / 8", "0 / 10", "0 / 14", "0 / 16", "0 / 18", "0 / 20"},
       {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {3, 1, 3, "3X IDLE EARNINGS INCREASE",
       {"1 / 1", "ACTIVE", "0 / 4", "0 / 6", "0 / 8", "0 / 10", "0 / 14", "0 / 16", "0 / 18", "0 / 20"},
       {0, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
      {50, 6, 15, "15X IDLE EARNINGS INCREASE",
       {"1 / 1", "2 / 2", "4 / 4", "6 / 6", "8 / 8", "10 / 10", "ACTIVE", "5 / 16", "0 / 18", "0 / 20"},
       {0, 0, 0, 0, 0, 0, 1, 1, 0, 0}},
      {120, 9, 25, "25X IDLE EARNINGS INCREASE",
       {"1 / 1", "2 / 2", "4 / 4", "6 / 6", "8 / 8", "10 / 10", "14 / 14", "16 / 16", "18 / 18", "ACTIVE"},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
  };
  for (const TierCase& c : cases) {
    SCOPED_TRACE(c.referred);
    // A reached tier survives later records, so it is cleared to let each case stand on its own
    // count.
    invite->latestCompletedBox = -1;
    Receive(c.referred);
    EXPECT_EQ(invite->latestCompletedBox, c.latest);
    EXPECT_EQ(invite->GetBoxIndex(), c.multiplier);
    EXPECT_EQ(invite->_BonusText->GetText(), c.bonus);
    for (int j = 0; j < 10; ++j) {
      SCOPED_TRACE(j);
      EXPECT_EQ(Count(j), c.counts[j]);
      EXPECT_FLOAT_EQ(Group(j).alpha, c.open[j] ? 1.0f : 0.5f);
      EXPECT_EQ(Group(j).interactable, c.open[j]);
      EXPECT_EQ(Group(j).blocksRaycasts, c.open[j]);
      // With no tier reached the latest index is -1, which matches no row, so all ten must be
      // white and grey.
      const bool active = j == c.latest;
      EXPECT_EQ(invite->_MainBtnImg[j]->GetColor(), active ? kActiveMain : Color::White());
      EXPECT_EQ(invite->_RefBtnImg[j]->GetColor(), active ? kActiveReferral : kGrey);
      EXPECT_EQ(invite->_RewardText[j]->GetText(), std::to_string(InviteController::kIdleMultipliers[j]) + "X");
    }
  }
}

TEST_F(InviteTest, TitlesCountTheTotalReferralsOfEachTier) {
  Receive(0);
  // These are running totals and not the tier's own need: 1, 1+2 = 3, 3+4 = 7, up to 79+20 = 99.
  // Only the first is singular.
  const char* titles[] = {"1 REFERRAL",   "3 REFERRALS",  "7 REFERRALS",  "13 REFERRALS", "21 REFERRALS",
                          "31 REFERRALS", "45 REFERRALS", "61 REFERRALS", "79 REFERRALS", "99 REFERRALS"};
  for (int j = 0; j < 10; ++j) EXPECT_EQ(invite->_TitleReferred[j]->GetText(), titles[j]);
}

TEST_F(InviteTest, TheReachedTierIsNeverLowered) {
  // 21 is exactly 1+2+4+6+8, so the fifth tier (index 4) is complete and gives 9. Three friends
  // alone would mean index 1 and x3, but the earlier tier must hold.
  Receive(21);
  EXPECT_EQ(invite->GetBoxIndex(), 9);
  Receive(3);
  EXPECT_EQ(invite->latestCompletedBox, 4);
  EXPECT_EQ(invite->GetBoxIndex(), 9);
}

TEST_F(InviteTest, WithoutUserDataNothingIsRedrawnAndTheMultiplierIsOne) {
  invite->_BonusText->SetText("AS LAID OUT");
  // Frames alone must not redraw: the laid-out text stays until the backend event comes.
  engine.StepFrames(2);
  EXPECT_EQ(invite->_BonusText->GetText(), "AS LAID OUT");
  EXPECT_EQ(InviteController::CurrentIdleMultiplier(), 1);
  api->gotUserData.Raise();  // an answer without a record
  // The event does redraw even with no record behind it, and the result is the same as for zero
  // referrals, with no link.
  EXPECT_EQ(invite->_ReferralLink->GetText(), "");
  EXPECT_EQ(Count(0), "0 / 1");
  EXPECT_EQ(invite->_BonusText->GetText(), "INVITE FRIENDS TO\nGAIN BONUSES");
}

TEST_F(InviteTest, TheLinkIsShownWithoutItsSchemeAndSharedWhole) {
  Receive(1);
  EXPECT_EQ(invite->_ReferralLink->GetText(), "t.me/TuvariBirdBot?start=r42");
  // On this build the bridges only write to the log, so the messages show which one each button
  // reached. The last carries the link with its scheme, although the label has dropped it.
  invite->_Copy->onClick.Invoke();
  EXPECT_TRUE(Logged("Clipboard copy is only supported in WebGL builds."));
  EXPECT_TRUE(Shown(invite->_Copied));
  invite->_DeviceShare->onClick.Invoke();
  EXPECT_TRUE(Logged("WebShare: Sharing is only supported in WebGL builds"));
  invite->_TelegramShare->onClick.Invoke();
  EXPECT_TRUE(Logged("URL: https://t.me/TuvariBirdBot?start=r42"));
}

TEST_F(InviteTest, ADestroyedControllerStopsListening) {
  // A count of one also shows that the controller is the only listener, so the zero below is its
  // own removal.
  EXPECT_EQ(api->gotUserData.Count(), 1u);
  engine.Destroy(&invite->GetGameObject());
  // Destroy is completed by the next frame, and only then is the listener gone. The client
  // outlives the controller, so a listener left behind would be called on a dead object.
  engine.Step();
  EXPECT_EQ(api->gotUserData.Count(), 0u);
}

// The invitation tab's pages and the friends list.
class InviteTabTest : public InviteTest {
 protected:
  void SetUp() override {
    InviteTest::SetUp();
    engine.Build([&] {
      tab = &CreateUiObject(engine, "InviteScreen", canvas);
      // Kept off while it is being wired, so the first real opening is the one a test makes with
      // OpenTab.
      tab->SetActive(false);
      setup = tab->AddComponent<InviteObjSetup>();
      setup->_Invite = &CreateUiObject(engine, "Invite", tab);
      setup->_Tut = &CreateUiObject(engine, "Tutorial", tab);
      GameObject& friends = CreateUiObject(engine, "Referrals", tab);
      friends.SetActive(false);
      setup->_Referrals = &friends;
      referrals = friends.AddComponent<ReferralsUI>();
      referrals->_Content = &CreateUiObject(engine, "List", &friends);
      referrals->_Counter = &Label("Counter", &friends);
      // A row template: a name and a function that runs for each row created. The tick starts
      // hidden and the clock visible, so a row that reads "tick" without "clock" proves that the
      // panel switched both.
      referrals->_Panel = {"Row", [this](GameObject& row) {
                             auto* panel = row.AddComponent<ReferralPanel>();
                             panel->_Rank = &Label("Rank", &row);
                             panel->_Name = &Label("Name", &row);
                             panel->_Clock = &CreateUiObject(engine, "Clock", &row);
                             panel->_Tick = &CreateUiObject(engine, "Tick", &row);
                             panel->_Tick->SetActive(false);
                           }};
    });
  }
  void OpenTab() {
    // Switching off first makes this an opening even when the tab is already showing.
    tab->SetActive(false);
    tab->SetActive(true);
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> out;
    for (const auto& row : referrals->_Content->Children()) {
      // Destroyed rows can remain among the children until the frame ends; counting them would
      // make a rebuilt list look doubled.
      if (!row->IsAlive()) continue;
      auto* panel = row->GetComponent<ReferralPanel>();
      out.push_back(panel->_Rank->GetText() + " " + panel->_Name->GetText() + (panel->_Tick->ActiveSelf() ? " tick" : "") +
                    (panel->_Clock->ActiveSelf() ? " clock" : ""));
    }
    return out;
  }

  GameObject* tab = nullptr;
  InviteObjSetup* setup = nullptr;
  ReferralsUI* referrals = nullptr;
};

TEST_F(InviteTabTest, TheFirstOpeningShowsTheTutorialWithoutTheTabBar) {
  // The bar is on beforehand, so finding it off afterwards is the tutorial's doing.
  ui->_Navigation->SetActive(true);
  OpenTab();
  EXPECT_TRUE(Shown(setup->_Tut));
  EXPECT_FALSE(Shown(setup->_Invite));
  EXPECT_FALSE(Shown(setup->_Referrals));
  EXPECT_FALSE(Shown(ui->_Navigation));
  // The tutorial is marked as seen when it opens, before it is closed, so leaving it halfway does
  // not bring it back.
  EXPECT_TRUE(App::m_PlayerProfile->_InviteTut);

  setup->CloseTutorial();
  EXPECT_FALSE(Shown(setup->_Tut));
  EXPECT_TRUE(Shown(setup->_Invite));
  EXPECT_TRUE(Shown(ui->_Navigation));

  OpenTab();
  EXPECT_FALSE(Shown(setup->_Tut));
  EXPECT_TRUE(Shown(setup->_Invite));
  EXPECT_TRUE(Shown(ui->_Navigation));
}

TEST_F(InviteTabTest, TheFriendsListRebuildsFromTheRecordEachTimeItOpens) {
  // Skips the tutorial, so the tab opens straight on the invitation page.
  App::m_PlayerProfile->_InviteTut = true;
  OpenTab();
  setup->ShowReferrals(true);
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(referrals->_Counter->GetText(), "0");
  setup->ShowReferrals(false);

  // The record arrives while the list is closed, so the three rows must come from the next
  // opening.
  Receive(3);
  setup->ShowReferrals(true);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1 @friend0 tick", "2 @friend1 tick", "3 @friend2 tick"}));
  EXPECT_EQ(referrals->_Counter->GetText(), "3");
  // Closing and opening again with the same record must give 3 rows, not 6.
  setup->ShowReferrals(false);
  setup->ShowReferrals(true);
  engine.Step();
  EXPECT_EQ(Rows().size(), 3u) << "the old rows are gone";
  EXPECT_FALSE(Shown(setup->_Invite));
}

}  // namespace
}  // namespace tuvari::test
