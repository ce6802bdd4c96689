#include "tests/scenes/layout_screens.h"

#include <algorithm>

#include "engine/input/input_system.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/button.h"
#include "foundation/service_root.h"
#include "gameplay/ai_setup.h"
#include "gameplay/game_mode_controller.h"
#include "gameplay/rivals_player.h"
#include "meta/egg_reward_controller.h"
#include "meta/egg_reward_window.h"
#include "meta/home_page.h"
#include "meta/panel.h"
#include "meta/login_streak.h"
#include "meta/quest_map.h"
#include "meta/ui_gameover.h"
#include "meta/upgrade_manager.h"
#include "player/preference_keys.h"

namespace tuvari::test {
namespace {

bool Rested(LayoutSession& s, double seconds = 1.5) {
  s.Rest(seconds);
  return true;
}

bool ClickAndRest(LayoutSession& s, std::initializer_list<const char*> controls, double seconds = 1.5) {
  for (const char* control : controls)
    if (!s.Click(control)) return false;
  return Rested(s, seconds);
}

bool Tab(LayoutSession& s, const char* tab) { return s.OpenTab(tab); }

bool EarnPage(LayoutSession& s) { return Tab(s, "EarnTab") && ClickAndRest(s, {"EarnTutorialDoneButton"}); }

bool UpgradeLadder(LayoutSession& s) { return ClickAndRest(s, {"UpgradeButton"}); }

bool NestQuest(LayoutSession& s) { return Tab(s, "NestTab") && ClickAndRest(s, {"QuestToggle"}); }

bool InvitePage(LayoutSession& s) { return Tab(s, "InviteTab") && ClickAndRest(s, {"InviteTutorialCloseButton"}); }

// The earn page scrolled to its end, as a drag would leave it.
bool ScrolledToEnd(LayoutSession& s) {
  GameObject* scroll = s.engine.Find("EarnScroll");
  if (!scroll) return false;
  scroll->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0);
  return Rested(s);
}

bool EarnTasks(LayoutSession& s) { return EarnPage(s) && ScrolledToEnd(s); }

// A wallet address entered in an earlier session connects the wallet row at the next launch.
void WalletEntered(TextFill, LayoutValues& v, PlayerProfile& stored) { stored._WalletID = v.wallet; }

// The earn page after a day's taking: the daily gift and share, two follow
// rows and the first task, each paid 6 s after its click (the rest of the
// page waits for it), its count and its feathers' flight done by 8 s.
bool EarnTaken(LayoutSession& s) {
  constexpr double kPaid = 8;
  if (!EarnPage(s) || !ClickAndRest(s, {"EarnDailyButton", "EarnShareButton"}, 3)) return false;
  for (const char* row : {"FollowXButton", "FollowVideoButton", "EarnTask70"})
    if (!ClickAndRest(s, {row}, kPaid)) return false;
  return true;
}

bool LoginStreakPanel(LayoutSession& s) { return EarnPage(s) && ClickAndRest(s, {"LoginStreakButton"}); }

// At least ten days in a row: the second egg reached, and the month's last one with the longest texts.
void StreakUnderway(TextFill, LayoutValues& v, PlayerProfile&) { v.loginDays = std::max(v.loginDays, 10); }

// Every egg reached but the last claimed and opened, so the last one stands ready.
bool StreakEggsTaken(LayoutSession& s) {
  if (!LoginStreakPanel(s)) return false;
  int reached = 0;
  for (const LoginStreak::StreakData& egg : LoginStreak::BuildStreakData({})) reached += s.Values().loginDays >= egg.DayThreshold;
  for (int egg = 0; egg + 1 < reached; ++egg)
    if (!ClickAndRest(s, {"StreakClaimButton", "StreakEggButton", "StreakEggButton"}, 3) ||
        !ClickAndRest(s, {"StreakContinueButton"}))
      return false;
  return true;
}

bool EggScreen(LayoutSession& s) { return LoginStreakPanel(s) && ClickAndRest(s, {"StreakClaimButton"}); }

bool OpenedEgg(LayoutSession& s) { return EggScreen(s) && ClickAndRest(s, {"StreakEggButton", "StreakEggButton"}, 3); }

// Nothing in the game opens the egg reward window: a showing of six eggs as
// the after-run hand-off would start it, with the first egg opened.
bool EggRewardWindowShown(LayoutSession& s, bool wheel) {
  const LayoutValues& v = s.Values();
  EggRewardController* controller = Context::Instance->GetEggRewardController();
  controller->_generatedReward.assign({{v.eggFeathers, wheel}, {v.eggFeathers, false}, {v.eggFeathers, false}});
  EggRewardWindow* window = s.Ui()._eggRewardWindow.Get();
  window->GetGameObject().SetActive(true);
  window->Initialize(6, false);
  s.Rest();
  return ClickAndRest(s, {"RewardEgg0"}, 3);
}

// Nothing in the game opens the popup: it shows the feathers of a long absence.
bool OfflinePopup(LayoutSession& s) {
  ServerClock::server_time_utc = DateTime::Of(2024, 5, 1, 12);
  App::m_PlayerProfile->_LastLoginTime = ServerClock::server_time_utc - TimeSpan::FromHours(30);
  SetPanel(s.Ui()._OfflineEarnings, true);
  return Rested(s);
}

bool RankUp(LayoutSession& s) {
  if (!s.PlayClassic()) return false;
  s.Die(s.Values().bestScore + 1);
  // At rest: the counter done (2 s) and the badge strip scrolled (up to 3 s, to the last rank).
  return s.StepUntil([&s] { return s.Shown(s.Ui()._RankUpScreen); }, 3) && Rested(s, 3.5);
}

// The panel opens through the switchboard's scene binding, which nothing raises on this build.
bool GameOver(LayoutSession& s) {
  if (!s.PlayClassic()) return false;
  s.engine.FindIncludingInactive("GameOver")->GetComponent<UIGameover>()->Open();
  return Rested(s, 3.5);
}

bool ShareReward(LayoutSession& s) {
  return Tab(s, "NestTab") && ClickAndRest(s, {"NestShareMenuButton", "ShareCardIconButton"}, 2);
}

bool ScreenshotPreview(LayoutSession& s) {
  PlayerPrefs::SetInt(PreferenceKeys::Prefixed(PreferenceKeys::firstShareDone), 1);
  return Tab(s, "NestTab") && ClickAndRest(s, {"NestShareButton"}, 1);
}

bool Notice(LayoutSession& s, Handle<GameObject> panel) {
  SetPanel(panel, true);
  return Rested(s);
}

bool Popup(LayoutSession& s) {
  const LayoutValues& v = s.Values();
  s.Ui().GenericPopup(v.popupTitle, v.popupText);
  return Rested(s);
}

// The launch's hand-off when the game is shut down.
bool Shutdown(LayoutSession& s) {
  App::isShutdown = true;
  App::shutdownMessage = s.Values().shutdownText;
  s.Ui().HideSplash();
  return Rested(s);
}

bool WalletSheet(LayoutSession& s) {
  if (!EarnPage(s) || !ClickAndRest(s, {"WalletButton", "AirdropConnectButton", "WalletAddressInput"})) return false;
  s.events->SendText(s.Values().wallet);
  return Rested(s);
}

// The map as it opens: scrolled to the current world.
bool QuestMap(LayoutSession& s) { return ClickAndRest(s, {"QuestMapButton"}, 4); }

// The map scrolled on to a page; no scroll takes longer than the map's whole height.
bool QuestMapPage(LayoutSession& s, int page) {
  if (!QuestMap(s)) return false;
  QuestMap::Instance()->AnimateScrollToMap(page);
  return Rested(s, QuestMap::kSecondsPerScroll + 0.5);
}

// Two worlds finished and Forest under way (levels 1 and 2 done, 3 current);
// with the longest texts, the quest gone round all five worlds and on to
// SteamPunk's last level again. The difficulty is the one the levels reached.
void QuestUnderway(TextFill fill, LayoutValues& v, PlayerProfile&) {
  using Progression = GameConstants::QuestModeProgressionControl;
  if (fill == TextFill::Typical) {
    v.world = static_cast<int>(Enums::Theme::Forest), v.level = 2, v.worldsCompleted = 2;
  } else {
    v.world = static_cast<int>(Enums::Theme::SteamPunk), v.level = Progression::WorldLevelCount - 1;
    v.worldsCompleted = Enums::ThemeCount, v.worldCycle = 2;
  }
  v.difficulty = std::min(Enums::ThemeCount * v.world + v.level, Progression::DifficultyLevelCount - 1);
}

// Two steps of a later level taken: level 2, and level 7 with the longest texts.
void LadderClimbed(TextFill fill, LayoutValues&, PlayerProfile& stored) {
  stored._IdleUpgradeLevel = fill == TextFill::Typical ? 1 : 6;
  stored._IdleUpgradePos = 2;
}

// Every level taken: the ladder waits for more.
void LadderDone(TextFill, LayoutValues&, PlayerProfile& stored) { stored._IdleUpgradeLevel = UpgradeManager::kLevelCount; }

// Friends part way into a later tier: the fourth tier reached and 7 of the
// fifth's 8, or with the longest texts the ninth and 19 of the last's 20.
void FriendsJoined(TextFill fill, LayoutValues& v, PlayerProfile&) { v.friends = fill == TextFill::Typical ? 20 : 98; }

bool Round(LayoutSession& s, bool quest) {
  if (!(quest ? s.PlayQuest() : s.PlayClassic())) return false;
  // The longest texts come with a helmet worn.
  if (s.Fill() == TextFill::Longest && !s.Click("HelmetButton")) return false;
  return Rested(s, 0.3);  // the bird still in the air
}

// The race from the home screen's RIVALS button (or, on a build without one,
// started the way the play panel starts every game scene), in its lobby or in
// flight once the start button is pressed.
bool Rivals(LayoutSession& s, bool started) {
  if (!s.Click("RivalsButton")) {
    GameModeController* modes = s.Ui().homePage->_gameModeController.Get();
    if (!modes) return false;
    modes->LoadSceneGame(BuildOrder::kRivals);
  }
  if (!s.ReachScene(BuildOrder::kRivals)) return false;
  // The start button takes taps once the lobby has filled.
  auto full = [&s] {
    const AISetup* lobby = s.engine.FindObjectOfType<AISetup>();
    return lobby && lobby->Button && lobby->Button->interactable;
  };
  if (!s.StepUntil(full) || !Rested(s, 0.5)) return false;
  return !started || (ClickAndRest(s, {"StartButton"}, 1) && !s.engine.Find("Lobby"));
}

// The race in flight: the bird tapped off the bus once it is far enough in.
bool RivalsFlight(LayoutSession& s) {
  if (!Rivals(s, true)) return false;
  auto* bird = s.engine.FindObjectOfType<Rivals::Player>();
  if (!bird || !s.StepUntil([bird] { return bird->GetTransform().GetPosition().x > bird->kLeaveXWhale; }, 4)) return false;
  InputSystem& input = *s.engine.GetSystem<InputSystem>();
  const Vector2 middle{s.engine.GetScreen().width / 2.0f, s.engine.GetScreen().height / 2.0f};
  input.QueuePointer(PointerPhase::Down, middle);
  input.QueuePointer(PointerPhase::Up, middle);
  return Rested(s, 0.5) && !bird->firstTap;
}

}  // namespace

const std::vector<LayoutScreen>& LayoutScreens() {
  static const std::vector<LayoutScreen> screens = {
      {"home", "HomeMain", [](LayoutSession&) { return true; }},
      {"drop-down-folded", "HomeMain", [](LayoutSession& s) { return ClickAndRest(s, {"DropDownButton"}); }},
      {"upgrade-ladder", "UpgradeScreen", UpgradeLadder},
      {"upgrade-ladder-climbed", "UpgradeScreen", UpgradeLadder, LadderClimbed},
      {"upgrade-ladder-done", "ComingSoon", UpgradeLadder, LadderDone},
      {"news", "NewsPage", [](LayoutSession& s) { return ClickAndRest(s, {"NewsButton"}); }},
      {"nest-quest", "QuestView", NestQuest},
      {"nest-quest-underway", "QuestView", NestQuest, QuestUnderway},
      {"nest-classic", "ClassicView", [](LayoutSession& s) { return Tab(s, "NestTab") && ClickAndRest(s, {"ClassicToggle"}); }},
      {"share-menu", "ShareMenu", [](LayoutSession& s) { return Tab(s, "NestTab") && ClickAndRest(s, {"NestShareMenuButton"}); }},
      {"screenshot-preview", "ScreenshotPreview", ScreenshotPreview},
      {"share-reward", "ShareRewardPanel", ShareReward},
      {"shop", "ShopScreen", [](LayoutSession& s) { return Tab(s, "ShopTab"); }},
      {"store-purchase", "StorePurchasePanel", [](LayoutSession& s) { return Tab(s, "ShopTab") && ClickAndRest(s, {"HelmetPack100Button"}, 3); }},
      {"earn-tutorial", "EarnTutorial", [](LayoutSession& s) { return Tab(s, "EarnTab"); }},
      {"earn", "EarnBody", EarnPage},
      {"earn-tasks", "EarnTask70", EarnTasks},
      {"earn-taken", "EarnBody", EarnTaken, WalletEntered},
      {"earn-taken-end", "EarnTask70", [](LayoutSession& s) { return EarnTaken(s) && ScrolledToEnd(s); }, WalletEntered},
      {"login-streak", "LoginStreak", LoginStreakPanel},
      {"login-streak-underway", "LoginStreak", StreakEggsTaken, StreakUnderway},
      {"egg-closed", "StreakTapHint", EggScreen},
      {"egg-opened", "StreakContinueButton", OpenedEgg},
      {"airdrop", "Airdrop", [](LayoutSession& s) { return EarnPage(s) && ClickAndRest(s, {"WalletButton"}); }},
      {"wallet-sheet", "WalletSheet", WalletSheet},
      {"invite-tutorial", "InviteTutorial", [](LayoutSession& s) { return Tab(s, "InviteTab"); }},
      {"invite", "InvitePage", InvitePage},
      {"invite-tiers", "InvitePage", InvitePage, FriendsJoined},
      {"friends", "ReferralsPage", [](LayoutSession& s) { return InvitePage(s) && ClickAndRest(s, {"FriendsButton"}); }},
      {"quest-map", "QuestMapRoot", QuestMap},
      {"quest-map-og", "QuestMapRoot", [](LayoutSession& s) { return QuestMapPage(s, 1); }},
      {"quest-map-retro", "QuestMapRoot", [](LayoutSession& s) { return QuestMapPage(s, 2); }},
      {"quest-map-forest", "QuestMapRoot", [](LayoutSession& s) { return QuestMapPage(s, 3); }},
      {"quest-map-steampunk", "QuestMapRoot", [](LayoutSession& s) { return QuestMapPage(s, 4); }},
      {"quest-map-cactus", "QuestMapRoot", [](LayoutSession& s) { return QuestMapPage(s, 5); }},
      {"quest-map-finale", "QuestMapRoot", [](LayoutSession& s) { return QuestMapPage(s, 6); }},
      {"quest-map-underway", "QuestMapRoot", QuestMap, QuestUnderway},
      {"quest-map-underway-og", "QuestMapRoot", [](LayoutSession& s) { return QuestMapPage(s, 1); }, QuestUnderway},
      {"egg-reward-window", "EggRewardWindow", [](LayoutSession& s) { return EggRewardWindowShown(s, false); }},
      {"spin-wheel", "WheelWindow", [](LayoutSession& s) { return EggRewardWindowShown(s, true); }},
      {"offline-earnings", "OfflineEarnings", OfflinePopup},
      {"rank-up", "RankUpScreen", RankUp},
      {"game-over", "GameOver", GameOver},
      {"notice-popup", "GenericPopup", Popup},
      {"notice-device", "DeviceActive", [](LayoutSession& s) { return Notice(s, s.Ui()._DeviceActive); }},
      {"notice-processing", "Processing", [](LayoutSession& s) { return Notice(s, s.Ui()._Processing); }},
      {"notice-shutdown", "Shutdown", Shutdown},
      {"classic-round", "HomeButton", [](LayoutSession& s) { return Round(s, false); }},
      {"quest-round", "HomeButton", [](LayoutSession& s) { return Round(s, true); }},
      {"rivals-lobby", "Lobby", [](LayoutSession& s) { return Rivals(s, false); }},
      {"rivals-round", "RivalsController", [](LayoutSession& s) { return Rivals(s, true); }},
      {"rivals-flight", "RivalsController", RivalsFlight},
  };
  return screens;
}

}  // namespace tuvari::test
