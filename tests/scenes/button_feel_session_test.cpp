#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/input/input_system.h"
#include "engine/platform/system_browser.h"
#include "engine/ui/rect_transform.h"
#include "meta/earn_page.h"
#include "tests/scenes/session_fixture.h"

namespace tuvari::test {
namespace {

// The operators publish one feather task through the remote value "earn".
constexpr const char* kRemote = R"({"earn": "{\"earnItems\": [{\"int_id\": 9, \"id\": \"join-9\", \"title\": \"JOIN\", \"url\": \"https://t.example/join\", \"reward_amount\": 120, \"active\": true, \"reward\": \"feathers\"}]}"})";

// Sessions from launch with the recording audio backend, for a player past
// the earn and invitation tutorials with the earn tab open (200 feathers).
class ButtonFeelSessionTest : public SessionTest {
 protected:
  void SetUp() override {
    SystemBrowser::ClearRecorded();
    PlayerProfile stored;
    stored._FirstCrack = false;
    stored._Feathers = 200;
    stored._EarnTut = true;
    stored._InviteTut = true;
    LocalSaveFunctions::Save({{App::kProfileKey, Json::Write(stored.Serialize())}});
    ASSERT_TRUE(LaunchHome(kRemote));
    recorder = AudioSystem::Of(engine).Recording();
    ASSERT_NE(recorder, nullptr);
  }
  void TearDown() override { SystemBrowser::ClearRecorded(); }

  int Clicks() const { return recorder->CountPlayed("click"); }
  std::vector<std::string> EventsSince(size_t from) const {
    std::vector<std::string> names;
    for (size_t i = from; i < analytics->events.size(); ++i) names.push_back(analytics->events[i].name);
    return names;
  }
  // Clicks the control as a script does, then counts the interface clicks
  // heard over the next half second (a late second click counts too).
  int ClicksOf(const std::string& control) {
    const int before = Clicks();
    if (!Click(control.c_str())) {
      ADD_FAILURE() << control << " is not shown";
      return -1;
    }
    engine.StepSeconds(0.5);
    return Clicks() - before;
  }

  Vector2 ScreenPointOf(const char* name) {
    GameObject* object = engine.Find(name);
    return object ? object->GetComponent<RectTransform>()->GetWorldCenter() : Vector2{-1, -1};
  }
  InputSystem& Input() { return *engine.GetSystem<InputSystem>(); }
  // A player's tap on the screen, through the raycast like a finger.
  void TapAt(Vector2 point) {
    Input().QueuePointer(PointerPhase::Down, point);
    Input().QueuePointer(PointerPhase::Up, point);
    engine.Step();
  }
  // A finger put down on the named object, moved by the offset in six steps,
  // held still a moment (so the list does not coast on) and lifted.
  void DragFrom(const char* name, Vector2 offset) {
    const Vector2 start = ScreenPointOf(name);
    Input().QueuePointer(PointerPhase::Down, start);
    engine.Step();
    for (int i = 1; i <= 6; ++i) {
      Input().QueuePointer(PointerPhase::Move, start + offset * (static_cast<float>(i) / 6));
      engine.Step();
    }
    engine.StepSeconds(0.5);
    Input().QueuePointer(PointerPhase::Up, start + offset);
    engine.Step();
  }
  float Feathers() { return Profile()._Feathers; }
  bool RewardsSettle() {
    return StepUntil([this] { return Shown(Ui()._Navigation) && engine.FindObjectOfType<EarnPage>(true)->pending.empty(); });
  }

  RecordingAudioBackend* recorder = nullptr;
};

// A mode or tab toggle clicks when a tap changes it (a tap on the one already
// selected changes nothing); the walk switches each one.
TEST_F(ButtonFeelSessionTest, EveryHomeAndTabBarControlClicksOncePerClick) {
  struct Step {
    const char* control;
    std::vector<std::string> events;  // the analytics events the click sends
  };
  const Step steps[] = {
      {"MusicButton", {}},    {"MusicButton", {}},         {"DropDownButton", {}}, {"DropDownButton", {}},
      {"ClassicModeToggle", {}}, {"QuestModeToggle", {}}, {"ClassicModeToggle", {}},
      {"UpgradeButton", {}},  {"UpgradeCloseButton", {}},  {"NewsButton", {}},     {"NewsCloseButton", {}},
      {"QuestMapButton", {}}, {"QuestMapCloseButton", {}}, {"NestTab", {}},        {"ShopTab", {}},
      {"EarnTab", {}},        {"InviteTab", {"screen_invite"}}, {"HomeTab", {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.control);
    const size_t events = analytics->events.size();
    EXPECT_EQ(ClicksOf(step.control), 1);
    EXPECT_EQ(EventsSince(events), step.events);
  }
  EXPECT_TRUE(ObjectShown("HomeMain")) << "the walk ends back on the home screen";
}

// The play button handles its own press: the click comes with it, once.
TEST_F(ButtonFeelSessionTest, TheRoundStartersClickOnceAndStartTheirRound) {
  struct Start {
    const char* control;
    const char* scene;
  };
  // The quest round comes last: its way home ends on the quest map.
  for (const Start& start : {Start{"PlayButton", "Trophy"}, Start{"RivalsButton", "Rivals"}, Start{"QuestButton", "OG"}}) {
    SCOPED_TRACE(start.control);
    EXPECT_EQ(ClicksOf(start.control), 1);
    ASSERT_TRUE(ReachScene(start.scene));
    EXPECT_EQ(ClicksOf("HomeButton"), 1);
    ASSERT_TRUE(ReachScene("Home"));
    engine.StepSeconds(0.2);
  }
  EXPECT_EQ(Loaded("Trophy") + Loaded("OG") + Loaded("Rivals"), 3) << "one load per start";
}

// Buttons whose own handler plays the click, and their neighbours that get it
// from their click sound: one click each, never two.
TEST_F(ButtonFeelSessionTest, TheOtherScreensButtonsClickOnceEach) {
  const std::vector<const char*> walk = {
      "QuestMapButton", "OGLevel2",       "QuestMapCloseButton",                              // quest map
      "InviteTab",      "FriendsButton",  "FriendsCloseButton",  "InviteCopyButton",          // invitations
      "EarnTab",        "LoginStreakButton", "LoginStreakCloseButton", "WalletButton",        // earn page
      "AirdropConnectButton", "WalletCloseButton", "AirdropCloseButton",                      // airdrop
      "NestTab",        "ClassicToggle",  "QuestToggle",                                      // nest tabs
      "NestShareMenuButton", "ShareMenuCloseButton",                                          // nest share
      "ShopTab",        "HelmetPack2Button", "StorePurchaseCloseButton", "HomeTab",           // shop
  };
  for (const char* control : walk) EXPECT_EQ(ClicksOf(control), 1) << control;
}

// A finger's quick double tap on a row of the earn page: one reward, one link.
TEST_F(ButtonFeelSessionTest, AQuickDoubleTapOnAClaimPaysOnce) {
  struct Claim {
    const char* row;
    float reward;
    std::vector<std::string> links;
  };
  const Claim claims[] = {
      {"EarnDailyButton", 250, {}},
      {"FollowXButton", 500, {"https://x.com/TuvariBird"}},
      {"EarnShareButton", 1000, {}},
  };
  ASSERT_TRUE(Click("EarnTab"));
  engine.Step();
  for (const Claim& claim : claims) {
    SCOPED_TRACE(claim.row);
    SystemBrowser::ClearRecorded();
    const float before = Feathers();
    const Vector2 row = ScreenPointOf(claim.row);
    TapAt(row);
    engine.StepSeconds(0.15);
    TapAt(row);
    ASSERT_TRUE(RewardsSettle());
    engine.StepSeconds(2);
    EXPECT_EQ(Feathers(), before + claim.reward);
    EXPECT_EQ(SystemBrowser::Recorded(), claim.links);
  }
}

// The press feel passes drags on to the scroll view around the buttons.
TEST_F(ButtonFeelSessionTest, ListsOfButtonsStillScrollAndTheirButtonsStillClick) {
  struct List {
    const char* opener;
    const char* button;
    const char* content;
    Vector2 drag;
  };
  for (const List& list : {List{"EarnTab", "FollowChannelButton", "EarnContent", {0, 300}},
                           List{"QuestMapButton", "OGLevel1", "QuestMapContent", {0, -300}}}) {
    SCOPED_TRACE(list.button);
    ASSERT_TRUE(Click(list.opener));
    engine.StepSeconds(1.5);  // the map scrolls to the current world first
    RectTransform* content = engine.Find(list.content)->GetComponent<RectTransform>();
    const Vector2 before = content->GetAnchoredPosition();
    const int clicks = Clicks();
    DragFrom(list.button, list.drag);
    engine.Step();
    EXPECT_GT((content->GetAnchoredPosition() - before).Magnitude(), 100) << "the list scrolled";
    EXPECT_EQ(Clicks(), clicks) << "a drag is no click";
    engine.StepSeconds(0.5);
    TapAt(ScreenPointOf(list.button));
    EXPECT_EQ(Clicks(), clicks + 1) << "a tap still clicks";
    ASSERT_TRUE(RewardsSettle());
    ASSERT_TRUE(Click("HomeTab"));
    engine.StepSeconds(0.5);
  }
  EXPECT_TRUE(Profile()._FollowTG) << "the tap on the row took its task";
}

}  // namespace
}  // namespace tuvari::test
