/*
 * Builds the player, texts and server record that a layout session shows, and takes the session
 * from launch to a settled home screen. One table of values per text fill feeds three routes: the
 * profile and preferences saved on the device, the remote lists read at launch, and the user
 * record received after it. Earlier play may change the values first, so saving comes before
 * everything else in Start. The openers in the screen list then work from that home screen.
 */
#include "tests/scenes/layout_session.h"

#include "engine/draw/ui_text_spans.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/text.h"
#include "player/preference_keys.h"
#include "player/stats.h"
#include "services/api_manager.h"

namespace tuvari::test {
namespace {


// The two tables are built once and shared, so a session copies the one it needs and changes only
// its copy. Neither table sets worldsCompleted, difficulty or worldCycle, which keep the defaults
// 0, 0 and 1 unless earlier play changes them.
const LayoutValues& ValuesOf(TextFill fill) {
  static const LayoutValues typical{.feathers = 12345,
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
  static const LayoutValues longest{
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

// Gives two tasks, with int_id 70 and 71, that differ only in ids, url and reward kind: the first
// pays feathers, the second gems. The screen list looks for the control EarnTask70, so the
// numbering has to stay in step with it.
std::string TaskList(const LayoutValues& v) {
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

std::string NewsList(const LayoutValues& v) {
  JsonValue post = {{"title", v.newsTitle},   {"subTitle", v.newsSubtitle}, {"date", v.newsDate},
                    {"description", v.newsBody}, {"active", true}};
  return Json::Write(JsonValue{{"version", 3}, {"newsItems", {post, post}}});
}

void StorePreference(std::string_view key, int value) { PlayerPrefs::SetInt(PreferenceKeys::Prefixed(key), value); }

}  // namespace

// All portrait, from 768x1024 (3:4), the widest for its height, to the 9:20 of 720x1600 and
// 1080x2400. 540x960 and 1080x1920 share one shape at two pixel densities.
const std::vector<ScreenSize>& LayoutSizes() {
  static const std::vector<ScreenSize> sizes = {{540, 960},   {1080, 1920}, {720, 1600},
                                                {1080, 2400}, {1170, 2532}, {768, 1024}};
  return sizes;
}

const char* NameOf(TextFill fill) { return fill == TextFill::Typical ? "typical" : "longest"; }

// The earlier play is only kept here; it runs in StorePlayer, so until Start the values are the
// plain ones of the fill.
LayoutSession::LayoutSession(ScreenSize size, TextFill fill, EarlierPlay earlier)
    : fill_(fill), values_(ValuesOf(fill)), earlier_(earlier) {
  screenWidth = size.width;
  screenHeight = size.height;
  InstallFontTextMeasurer();
}

// The measurer is set on Text itself, not on this session, so it would otherwise carry over into
// the next test.
LayoutSession::~LayoutSession() { Text::SetMeasurer(nullptr); }

void LayoutSession::StorePlayer() {
  PlayerProfile stored;
  // Runs before any value is read, and on the session's own values, so its changes reach the saves
  // below, the remote lists and the user record alike. StreakUnderway, for example, lifts the
  // typical 4 login days to 10, and 10 is what gets stored. The profile fields assigned below
  // overwrite what it wrote to them, so it must change feathers, rate or login days through the
  // values.
  if (earlier_) earlier_(fill_, values_, stored);
  const LayoutValues& v = values_;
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
  StorePreference(PreferenceKeys::questDifficultyLevelNo, v.difficulty);
  StorePreference(PreferenceKeys::questWorldCycleNo, v.worldCycle);
  StorePreference(PreferenceKeys::worldsCompleted, v.worldsCompleted);
  StorePreference(PreferenceKeys::helmetsCount, v.helmets);
  PlayerPrefs::Save();
}

// The two lists go in as JSON text inside the outer JSON, each already written to a string.
std::string LayoutSession::RemoteValues() const {
  const LayoutValues& v = values_;
  return Json::Write(JsonValue{{"earn", TaskList(v)}, {"news", NewsList(v)}});
}

bool LayoutSession::Start() {
  StorePlayer();
  if (!LaunchHome(RemoteValues())) return false;
  const LayoutValues& v = values_;
  // Gems and friends are not in the saved profile; they arrive with this record, once the launch
  // has succeeded.
  ApiManager::User user;
  user.currency.gems = v.gems;
  ReceiveUser(std::move(user), v.friends, v.friendHandle);
  Rest();
  return true;
}

// True means the tab took the click and had time to rest, not that a given page is showing.
bool LayoutSession::OpenTab(const char* tab) {
  if (!Click(tab)) return false;
  Rest();
  return true;
}

bool LayoutSession::PlayQuest() {
  if (!Click("QuestButton")) return false;
  // Which world's scene loads depends on the stored quest position, so this waits for any scene
  // other than home instead of a named one.
  return StepUntil([this] { return ActiveScene() != BuildOrder::kHome; }) && Settle();
}

const LayoutValues& LayoutSession::Values() const { return values_; }

}  // namespace tuvari::test
