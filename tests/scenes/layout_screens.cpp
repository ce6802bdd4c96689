#include "tests/scenes/layout_screens.h"

#include "engine/draw/ui_text_spans.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/service_root.h"
#include "meta/egg_reward_controller.h"
#include "meta/egg_reward_window.h"
#include "meta/login_streak.h"
#include "meta/panel.h"
#include "meta/quest_map.h"
#include "meta/ui_gameover.h"
#include "player/preference_keys.h"
#include "player/stats.h"
#include "services/api_manager.h"

namespace tuvari::test {
namespace {

// The player and the texts behind the screens, per fill.
struct Values {
  float feathers;
  float ratePerMinute;
  int gems;
  int helmets;
  Enums::Rank rank;
  int bestScore;
  int deaths;
  int pipes;
  int world;  // quest world index
  int level;  // 0-based level of the world
  int loginDays;
  int friends;
  std::string friendHandle;
  std::string taskTitle;
  int taskReward;
  std::string newsTitle;
  std::string newsSubtitle;
  std::string newsDate;
  std::string newsBody;
  std::string popupTitle;
  std::string popupText;
  std::string shutdownText;
  int eggFeathers;
  std::string wallet;
};

const Values& ValuesOf(TextFill fill) {
  static const Values typical{.feathers = 12345,
                              .ratePerMinute = 12,
                              .gems = 40,
                              .helmets = 3,
                              .rank = Enums::Rank::Bronze3,
                              .bestScore = 24,
                              .deaths = 57,
                              .pipes = 310,
                              .world = 0,
                              .level = 1,
                              .loginDays = 4,
                              .friends = 3,
                              .friendHandle = "@sam_k",
                              .taskTitle = "JOIN PARTNER CHANNEL",
                              .taskReward = 300,
                              .newsTitle = "NEW WORLD",
                              .newsSubtitle = "Cactus is open",
                              .newsDate = "02 April, 2024",
                              .newsBody = "Fly through the desert and collect the new trophies.",
                              .popupTitle = "OOPS!",
                              .popupText = "Something went wrong. Please try again.",
                              .shutdownText = "Please join Telegram to login and play the game.",
                              .eggFeathers = 40,
                              .wallet = "0x52908400098527886E0F7030069857D2E4169EE7"};
  // The largest counts the counters reach (the feather balance and the gems
  // past their millions, six-figure statistics and rewards, a hundred friends
  // for the top referral tier), the longest rank and world names, and the
  // longest names and texts the messenger, the wallets and the remote lists give.
  static const Values longest{
      .feathers = 888888888.0f,
      .ratePerMinute = 888888,
      .gems = 888888888,
      .helmets = 999,
      .rank = Enums::Rank::Emerald5,
      .bestScore = 99999,
      .deaths = 999999,
      .pipes = 999999,
      .world = 3,  // SteamPunk
      .level = 4,
      .loginDays = 30,
      .friends = 100,
      .friendHandle = "@abcdefghijklmnopqrstuvwxyz_01234",  // 32 characters and the "@"
      .taskTitle = "FOLLOW OUR PARTNER ON THEIR CHANNEL",
      .taskReward = 100000,
      .newsTitle = "THE BIG SUMMER UPDATE IS HERE",
      .newsSubtitle = "Two new worlds and a new bird",
      .newsDate = "30 September, 2024",
      .newsBody = "Fly through the desert, the forest and the city of gears, collect every trophy and climb to the top "
                  "of the rank ladder before the season ends. New eggs, new helmets and a new wheel wait for you.",
      .popupTitle = "CONNECTION PROBLEM",
      .popupText = "We could not reach the server. Check your connection and try again in a minute.",
      .shutdownText = "The game is paused for an update. Please join our Telegram channel to hear when it is back.",
      .eggFeathers = 99999,
      .wallet = "UQBvW8Z5huBkMJYdnfAEM5JqTNkuWX3diqYENkWsIL0XggGG"};  // 48 characters
  return fill == TextFill::Typical ? typical : longest;
}

std::string TaskList(const Values& v) {
  JsonValue items = JsonValue::array();
  for (int i = 0; i < 2; ++i)
    items.push_back({{"int_id", 70 + i},
                     {"id", "task-" + std::to_string(i)},
                     {"title", v.taskTitle},
                     {"url", "https://t.example/task" + std::to_string(i)},
                     {"reward_amount", v.taskReward},
                     {"active", true},
                     {"reward", i == 0 ? "feathers" : "gems"}});
  return Json::Write(JsonValue{{"earnItems", items}});
}

std::string NewsList(const Values& v) {
  JsonValue post = {{"title", v.newsTitle},   {"subTitle", v.newsSubtitle}, {"date", v.newsDate},
                    {"description", v.newsBody}, {"active", true}};
  return Json::Write(JsonValue{{"version", 3}, {"newsItems", {post, post}}});
}

void StorePreference(std::string_view key, int value) { PlayerPrefs::SetInt(PreferenceKeys::Prefixed(key), value); }

}  // namespace

const std::vector<ScreenSize>& LayoutSizes() {
  static const std::vector<ScreenSize> sizes = {{540, 960},   {1080, 1920}, {720, 1600},
                                                {1080, 2400}, {1170, 2532}, {768, 1024}};
  return sizes;
}

const char* NameOf(TextFill fill) { return fill == TextFill::Typical ? "typical" : "longest"; }

LayoutSession::LayoutSession(ScreenSize size, TextFill fill) : fill_(fill) {
  screenWidth = size.width;
  screenHeight = size.height;
  InstallFontTextMeasurer();
}

LayoutSession::~LayoutSession() { Text::SetMeasurer(nullptr); }

void LayoutSession::StorePlayer() const {
  const Values& v = ValuesOf(fill_);
  PlayerProfile stored;
  stored._FirstCrack = false;
  stored._Feathers = v.feathers;
  stored._FeatherRatePerMinute = v.ratePerMinute;
  stored._EarnUnlocked = true;
  auto streak = std::make_shared<LoginStreakStat>();
  streak->Value = v.loginDays;
  stored._GameTracker->Stats[StatType::LoginStreak] = streak;
  LocalSaveFunctions::Save({{App::kProfileKey, Json::Write(stored.Serialize())}});
  StorePreference(PreferenceKeys::currentRank, static_cast<int>(v.rank));
  StorePreference(PreferenceKeys::bestPipeScoreOG, v.bestScore);
  StorePreference(PreferenceKeys::totalDeathsOG, v.deaths);
  StorePreference(PreferenceKeys::totalPipesPassedOG, v.pipes);
  StorePreference(PreferenceKeys::questWorldNo, v.world);
  StorePreference(PreferenceKeys::questWorldLevelNo, v.level);
  StorePreference(PreferenceKeys::helmetsCount, v.helmets);
  PlayerPrefs::Save();
}

std::string LayoutSession::RemoteValues() const {
  const Values& v = ValuesOf(fill_);
  return Json::Write(JsonValue{{"earn", TaskList(v)}, {"news", NewsList(v)}});
}

bool LayoutSession::Start() {
  StorePlayer();
  UseRemoteConfig(RemoteValues());
  Launch();
  if (!ReachHome() || !Settle()) return false;
  const Values& v = ValuesOf(fill_);
  ApiManager* api = ApiManager::Instance();
  ApiManager::User user;
  user.currency.gems = v.gems;
  for (int i = 0; i < v.friends; ++i) user.referred_users.push_back({"id" + std::to_string(i), v.friendHandle});
  api->userData = user;
  api->gotUserData.Raise();
  Rest();
  return true;
}

bool LayoutSession::OpenTab(const char* tab) {
  if (!Click(tab)) return false;
  Rest();
  return true;
}

bool LayoutSession::PlayQuest() {
  if (!Click("QuestButton")) return false;
  return StepUntil([this] { return ActiveScene() != BuildOrder::kHome; }) && Settle();
}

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

bool InvitePage(LayoutSession& s) { return Tab(s, "InviteTab") && ClickAndRest(s, {"InviteTutorialCloseButton"}); }

// The earn page scrolled to its end, as a drag would leave it.
bool EarnTasks(LayoutSession& s) {
  if (!EarnPage(s)) return false;
  GameObject* scroll = s.engine.Find("EarnScroll");
  if (!scroll) return false;
  scroll->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0);
  return Rested(s);
}

bool LoginStreakPanel(LayoutSession& s) { return EarnPage(s) && ClickAndRest(s, {"LoginStreakButton"}); }

bool EggScreen(LayoutSession& s) { return LoginStreakPanel(s) && ClickAndRest(s, {"StreakClaimButton"}); }

bool OpenedEgg(LayoutSession& s) { return EggScreen(s) && ClickAndRest(s, {"StreakEggButton", "StreakEggButton"}, 3); }

// Nothing in the game opens the egg reward window: a showing of six eggs as
// the after-run hand-off would start it, with the first egg opened.
bool EggRewardWindowShown(LayoutSession& s, bool wheel) {
  const Values& v = ValuesOf(s.Fill());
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
  s.Die(ValuesOf(s.Fill()).bestScore + 1);
  return s.StepUntil([&s] { return s.Shown(s.Ui()._RankUpScreen); }, 3) && Rested(s, 2.5);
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
  const Values& v = ValuesOf(s.Fill());
  s.Ui().GenericPopup(v.popupTitle, v.popupText);
  return Rested(s);
}

// The launch's hand-off when the game is shut down.
bool Shutdown(LayoutSession& s) {
  App::isShutdown = true;
  App::shutdownMessage = ValuesOf(s.Fill()).shutdownText;
  s.Ui().HideSplash();
  return Rested(s);
}

bool WalletSheet(LayoutSession& s) {
  if (!EarnPage(s) || !ClickAndRest(s, {"WalletButton", "AirdropConnectButton", "WalletAddressInput"})) return false;
  s.events->SendText(ValuesOf(s.Fill()).wallet);
  return Rested(s);
}

bool QuestMapPage(LayoutSession& s, int page) {
  if (!ClickAndRest(s, {"QuestMapButton"}, 4)) return false;
  QuestMap::Instance()->AnimateScrollToMap(page);
  return Rested(s, 12);
}

bool Round(LayoutSession& s, bool quest) {
  if (!(quest ? s.PlayQuest() : s.PlayClassic())) return false;
  // The longest texts come with a helmet worn.
  if (s.Fill() == TextFill::Longest && !s.Click("HelmetButton")) return false;
  return Rested(s, 0.3);  // the bird still in the air
}

}  // namespace

const std::vector<LayoutScreen>& LayoutScreens() {
  static const std::vector<LayoutScreen> screens = {
      {"home", "HomeMain", [](LayoutSession&) { return true; }},
      {"drop-down-folded", "HomeMain", [](LayoutSession& s) { return ClickAndRest(s, {"DropDownButton"}); }},
      {"upgrade-ladder", "UpgradeScreen", [](LayoutSession& s) { return ClickAndRest(s, {"UpgradeButton"}); }},
      {"news", "NewsPage", [](LayoutSession& s) { return ClickAndRest(s, {"NewsButton"}); }},
      {"nest-quest", "QuestView", [](LayoutSession& s) { return Tab(s, "NestTab") && ClickAndRest(s, {"QuestToggle"}); }},
      {"nest-classic", "ClassicView", [](LayoutSession& s) { return Tab(s, "NestTab") && ClickAndRest(s, {"ClassicToggle"}); }},
      {"share-menu", "ShareMenu", [](LayoutSession& s) { return Tab(s, "NestTab") && ClickAndRest(s, {"NestShareMenuButton"}); }},
      {"screenshot-preview", "ScreenshotPreview", ScreenshotPreview},
      {"share-reward", "ShareRewardPanel", ShareReward},
      {"shop", "ShopScreen", [](LayoutSession& s) { return Tab(s, "ShopTab"); }},
      {"store-purchase", "StorePurchasePanel", [](LayoutSession& s) { return Tab(s, "ShopTab") && ClickAndRest(s, {"HelmetPack100Button"}, 3); }},
      {"earn-tutorial", "EarnTutorial", [](LayoutSession& s) { return Tab(s, "EarnTab"); }},
      {"earn", "EarnBody", EarnPage},
      {"earn-tasks", "EarnTask70", EarnTasks},
      {"login-streak", "LoginStreak", LoginStreakPanel},
      {"egg-closed", "StreakTapHint", EggScreen},
      {"egg-opened", "StreakContinueButton", OpenedEgg},
      {"airdrop", "Airdrop", [](LayoutSession& s) { return EarnPage(s) && ClickAndRest(s, {"WalletButton"}); }},
      {"wallet-sheet", "WalletSheet", WalletSheet},
      {"invite-tutorial", "InviteTutorial", [](LayoutSession& s) { return Tab(s, "InviteTab"); }},
      {"invite", "InvitePage", InvitePage},
      {"friends", "ReferralsPage", [](LayoutSession& s) { return InvitePage(s) && ClickAndRest(s, {"FriendsButton"}); }},
      {"quest-map", "QuestMapRoot", [](LayoutSession& s) { return ClickAndRest(s, {"QuestMapButton"}, 4); }},
      {"quest-map-og", "QuestMapRoot", [](LayoutSession& s) { return QuestMapPage(s, 1); }},
      {"quest-map-retro", "QuestMapRoot", [](LayoutSession& s) { return QuestMapPage(s, 2); }},
      {"quest-map-forest", "QuestMapRoot", [](LayoutSession& s) { return QuestMapPage(s, 3); }},
      {"quest-map-steampunk", "QuestMapRoot", [](LayoutSession& s) { return QuestMapPage(s, 4); }},
      {"quest-map-cactus", "QuestMapRoot", [](LayoutSession& s) { return QuestMapPage(s, 5); }},
      {"quest-map-finale", "QuestMapRoot", [](LayoutSession& s) { return QuestMapPage(s, 6); }},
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
  };
  return screens;
}

}  // namespace tuvari::test
