/*
 * Converts the player's state to and from JSON and sets up a fresh profile. BuildJson produces the
 * saved object for both Serialize and ToString, and only Serialize goes on to write the preference
 * mirror. Deserialize lays a JSON object over the current values, then SetModesData lets the
 * mirror override some of them and recomputes the quest gaps. The quest position is not a member
 * of the profile: it lives in static GameConstants fields, so saving reads and loading changes
 * state shared by the whole program. A new saved member needs a line in both BuildJson and
 * Deserialize.
 */
#include "player/player_profile.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/platform/guid.h"
#include "engine/platform/log.h"
#include "engine/platform/system_random.h"
#include "player/date_text.h"
#include "player/game_constants.h"
#include "player/preference_keys.h"
#include "player/preference_mirror.h"
#include "player/profile_reader.h"

namespace tuvari {
namespace {

using Quest = GameConstants::QuestMode;

// Draws without replacement, so each theme appears exactly once and OG stays in front. For
// example, index 2 in the first draw takes SteamPunk and leaves Retro, Forest and Cactus for the
// next draw, which then has a bound of 3.
std::deque<Enums::Theme> NewWorldOrder() {
  std::vector<Enums::Theme> rest = {Enums::Theme::Retro, Enums::Theme::Forest, Enums::Theme::SteamPunk,
                                    Enums::Theme::Cactus};
  std::deque<Enums::Theme> order = {Enums::Theme::OG};
  SystemRandom random;
  while (!rest.empty()) {
    const auto index = static_cast<size_t>(random.Next(static_cast<int>(rest.size())));
    order.push_back(rest[index]);
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return order;
}

// Floats go out widened to double, so 7.95f reads 7.949999809265137.
JsonValue Number(float value) { return JsonValue(static_cast<double>(value)); }
JsonValue DateValue(DateTime value) { return JsonValue(DateText::Invariant(value)); }

JsonValue Strings(const std::vector<std::string>& texts) {
  JsonValue array = JsonValue::array();
  for (const std::string& text : texts) array.push_back(text);
  return array;
}

JsonValue StreaksJson(const std::array<bool, 4>& streaks) {
  JsonValue array = JsonValue::array();
  for (bool claimed : streaks) array.push_back(claimed);
  return array;
}

// Tasks are keyed by enumerator name, which ReadPlayerTasks parses back. Renaming an enumerator
// would therefore orphan its entry in existing saves.
JsonValue TasksJson(const std::map<Enums::GameTaskType, int>& tasks) {
  JsonValue object = JsonValue::object();
  for (const auto& [task, value] : tasks) object[std::string(NameOf(task))] = value;
  return object;
}

// Themes are stored as numbers, unlike tasks, so the numeric values of Enums::Theme are part of
// the save format and must not be reordered.
JsonValue ThemesJson(const std::deque<Enums::Theme>& themes) {
  JsonValue array = JsonValue::array();
  for (Enums::Theme theme : themes) array.push_back(static_cast<int>(theme));
  return array;
}

// A null tracker is written as an empty object, which loads back as an empty tracker.
JsonValue TrackerJson(const std::shared_ptr<GameTracker>& tracker) {
  return tracker ? tracker->ToJSON() : JsonValue::object();
}

// A wallet id other than blank, quotes or "null" (any case) means the wallet is connected.
bool HasWalletId(const std::string& walletId) {
  const size_t first = walletId.find_first_not_of("\" ");
  if (first == std::string::npos) return false;
  // Cuts off quotes and spaces at both ends: for the five characters "abc" with its quotes, first
  // is 1 and the last kept index is 3, so three characters remain. The search from the end cannot
  // fail here, because the first search already found a character to keep.
  std::string trimmed = walletId.substr(first, walletId.find_last_not_of("\" ") - first + 1);
  // tolower takes an unsigned char value, since a negative char from a UTF-8 byte would be
  // undefined behaviour.
  std::transform(trimmed.begin(), trimmed.end(), trimmed.begin(), [](unsigned char c) { return std::tolower(c); });
  return trimmed != "null";
}

void ReadStreaks(const ProfileReader& in, std::array<bool, 4>& streaks) {
  const JsonValue* member = in.Member("_Streaks");
  if (!member) return;
  if (!member->is_array()) return ProfileReader::Ignore("_Streaks", "wrong type");
  // Entries match by position. A short array leaves the remaining streaks as they were, extra
  // entries are ignored, and an element that is no boolean skips its own slot without shifting the
  // others.
  for (size_t i = 0; i < member->size() && i < streaks.size(); ++i)
    if (std::optional<bool> claimed = Json::AsBool((*member)[i])) streaks[i] = *claimed;
}

void ReadThemeQueue(const ProfileReader& in, std::deque<Enums::Theme>& queue) {
  const JsonValue* member = in.Member("_ThemeQueue");
  if (!member) return;
  if (!member->is_array()) return ProfileReader::Ignore("_ThemeQueue", "wrong type");
  // The queue is cleared only once the member is known to be an array, so a missing or mistyped
  // one keeps the current order. After that the saved order comes first and absent themes follow
  // in the fixed order below: a saved Forest, OG becomes Forest, OG, Retro, Cactus, SteamPunk.
  queue.clear();
  for (const JsonValue& element : *member) {
    std::optional<int32_t> theme = Json::AsInt(element);
    if (theme && IsDefinedTheme(*theme))
      queue.push_back(static_cast<Enums::Theme>(*theme));
    else
      ProfileReader::Ignore("_ThemeQueue", "an entry is no theme");
  }
  // OG is not added back.
  for (Enums::Theme theme : {Enums::Theme::Retro, Enums::Theme::Forest, Enums::Theme::Cactus, Enums::Theme::SteamPunk})
    if (std::find(queue.begin(), queue.end(), theme) == queue.end()) queue.push_back(theme);
}

void ReadTracker(const ProfileReader& in, std::shared_ptr<GameTracker>& tracker) {
  const JsonValue* member = in.Member("_GameTracker");
  if (!member) return;
  if (!member->is_object()) return ProfileReader::Ignore("_GameTracker", "wrong type");
  // Replaces the tracker object instead of merging into it. Stats absent from the JSON are gone
  // afterwards, and an increment queued earlier still works on the old tracker that it holds.
  tracker = GameTracker::FromJSON(*member);
}

// Merges into the existing map: saved tasks overwrite their own entries and other entries stay.
// The number is kept as read, and GameTasks::MarkAsDone counts keys, so an entry with value 0
// counts as recorded too.
void ReadPlayerTasks(const ProfileReader& in, std::map<Enums::GameTaskType, int>& tasks) {
  const JsonValue* member = in.Member("_PlayerTasks");
  if (!member) return;
  if (!member->is_object()) return ProfileReader::Ignore("_PlayerTasks", "wrong type");
  for (const auto& [name, value] : member->items()) {
    std::optional<Enums::GameTaskType> task = ParseGameTaskType(name);
    if (!task) {
      Log::Error("_PlayerTasks: no GameTaskType named " + name);
      continue;
    }
    if (std::optional<int32_t> done = Json::AsInt(value))
      tasks[*task] = *done;
    else
      ProfileReader::Ignore("_PlayerTasks", "a value is no number");
  }
}

// Writes straight into the static quest fields, so loading any profile moves the quest position
// for the whole game.
void ReadQuestPosition(const ProfileReader& in) {
  using Progression = GameConstants::QuestModeProgressionControl;
  in.Enum("questWorldNo", Quest::currentWorld, Enums::ThemeCount);
  in.Enum("questWorldLevelNo", Quest::currentLevel, Progression::WorldLevelCount);
  in.Enum("questDifficultyLevelNo", Quest::currentDifficultyLevel, Progression::DifficultyLevelCount);
  in.Int("questWorldCycleNo", Quest::worldCycleNumber);
}

}  // namespace

// Every construction draws new identifiers; a later Deserialize replaces them when the JSON
// carries its own. The tracker comes from make_shared because GameTracker::Queue drops increments
// of a tracker that no shared_ptr owns.
PlayerProfile::PlayerProfile()
    : playerprefPrefixKey(PreferenceKeys::Prefix()),
      _UniqueID(Guid::NewGuid().ToString()),
      _DeviceID(Guid::NewGuid().ToString()),
      _GameTracker(std::make_shared<GameTracker>()),
      _ThemeQueue(NewWorldOrder()) {}

// Has no side effects, which lets ToString use it without touching the preferences. The messenger
// fields _TGHandle, _tgID and _tg_init_str are left out on purpose of the save rule and must stay
// out.
JsonValue PlayerProfile::BuildJson() const {
  JsonValue j = JsonValue::object();
  j["_SaveVesrion"] = 0;  // spelled so in every save; the reader reads "_SaveVersion"
  j["_CurrentRank"] = static_cast<int>(_CurrentRank);
  j["_EggProgress"] = _EggProgress;
  j["_WalletID"] = _WalletID;
  j["_Vendor"] = _Vendor;
  j["_UniqueID"] = _UniqueID;
  j["_DeviceID"] = _DeviceID;
  j["_DeathCycles"] = _DeathCycles;
  j["_IdleUpgradeLevel"] = _IdleUpgradeLevel;
  j["_IdleUpgradePos"] = _IdleUpgradePos;
  j["_BestPipeScoreOG"] = _BestPipeScoreOG;
  j["_EnergyAdsWatched"] = _EnergyAdsWatched;
  j["_Feathers"] = Number(_Feathers);
  j["_NewsRead"] = _NewsRead;
  j["_Energy"] = _Energy;
  j["_CollectedFeathers"] = _CollectedFeathers;
  j["_EggImage"] = _EggImage;
  j["_FirstCrack"] = _FirstCrack;
  j["_SeenNews"] = _SeenNews;
  j["_FollowX"] = _FollowX;
  j["_FollowTG"] = _FollowTG;
  j["_FollowTG2"] = _FollowTG2;
  j["_FollowYT"] = _FollowYT;
  j["_WalletConnected"] = _WalletConnected;
  j["_EarnTut"] = _EarnTut;
  j["_InviteTut"] = _InviteTut;
  j["_OutOfEnergyAds"] = DateValue(_OutOfEnergyAds);
  j["_EarnUnlocked"] = _EarnUnlocked;
  j["_CollectedDaily"] = _CollectedDaily;
  j["_DoneDailyShare"] = _DoneDailyShare;
  j["_DoneDailyLeaderboardShare"] = _DoneDailyLeaderboardShare;
  j["_OfflineEarningsRV"] = _OfflineEarningsRV;
  j["_SentWeek"] = _SentWeek;
  j["_NextReset"] = DateValue(_NextReset);
  j["_LastLoginTime"] = DateValue(_LastLoginTime);
  j["_GameTracker"] = TrackerJson(_GameTracker);
  j["_AdOfferLastReset"] = DateValue(_AdOfferLastReset);
  j["_AdOfferAcceptedToday"] = _AdOfferAcceptedToday;
  j["_NextShareReset"] = DateValue(_NextShareReset);
  j["_OutOfEnergy"] = DateValue(_OutOfEnergy);
  j["_TasksCompleted"] = Strings(_TasksCompleted);
  j["_TaskBatch"] = Strings(_TaskBatch);
  j["_FeatherRatePerMinute"] = Number(_FeatherRatePerMinute);
  j["_CurrentCoinsBonus"] = Number(_CurrentCoinsBonus);
  j["_CurrentFeathersBonus"] = Number(_CurrentFeathersBonus);
  j["_GameLevel"] = _GameLevel;
  j["_Streaks"] = StreaksJson(_Streaks);
  // Left out when empty, and the reader treats an absent member as no change. Loading such a save
  // into a profile that already has tasks therefore keeps them.
  if (!_PlayerTasks.empty()) j["_PlayerTasks"] = TasksJson(_PlayerTasks);
  j["_ThemeQueue"] = ThemesJson(_ThemeQueue);
  // Taken from the static quest fields at the moment of the call, not from this object.
  j["questWorldNo"] = static_cast<int>(Quest::currentWorld);
  j["questWorldLevelNo"] = static_cast<int>(Quest::currentLevel);
  j["questDifficultyLevelNo"] = static_cast<int>(Quest::currentDifficultyLevel);
  j["questWorldCycleNo"] = Quest::worldCycleNumber;
  return j;
}

// Despite being const, this writes to the preference store unless overrideWithLocalData is off.
// Use ToString where only the text is wanted.
JsonValue PlayerProfile::Serialize() const {
  JsonValue json = BuildJson();
  if (overrideWithLocalData) PreferenceMirror::Write(*this);
  return json;
}

std::string PlayerProfile::ToString() const { return Json::Write(BuildJson()); }

// Shares its helpers with BuildJson, so members found in both objects have the same format. The
// wallet, player and device ids are not part of it.
JsonValue PlayerProfile::GetMetadata() const {
  JsonValue j = JsonValue::object();
  j["_FeatherRatePerMinute"] = Number(_FeatherRatePerMinute);
  j["_CurrentCoinsBonus"] = Number(_CurrentCoinsBonus);
  j["_CurrentFeathersBonus"] = Number(_CurrentFeathersBonus);
  j["_IdleUpgradeLevel"] = _IdleUpgradeLevel;
  j["_IdleUpgradePos"] = _IdleUpgradePos;
  j["_BestPipeScoreOG"] = _BestPipeScoreOG;
  j["_FollowX"] = _FollowX;
  j["_FollowTG"] = _FollowTG;
  j["_FollowTG2"] = _FollowTG2;
  j["_FollowYT"] = _FollowYT;
  j["_WalletConnected"] = _WalletConnected;
  j["_Streaks"] = StreaksJson(_Streaks);
  if (!_PlayerTasks.empty()) j["_PlayerTasks"] = TasksJson(_PlayerTasks);
  j["_GameTracker"] = TrackerJson(_GameTracker);
  j["_CurrentRank"] = static_cast<int>(_CurrentRank);
  return j;
}

// Members apply in this order; the wallet rule needs _WalletID first, and the
// mirror applied last overrides rank, best score, death cycles and quest position.
void PlayerProfile::Deserialize(const JsonValue& node) {
  // Fields without a member in the JSON keep their current values, so loading into a used profile
  // merges with what it held. Only a freshly constructed profile falls back to the defaults.
  const ProfileReader in(node);
  in.Text("_WalletID", _WalletID);
  in.Int("_SaveVersion", _SaveVersion);
  in.Text("_Vendor", _Vendor);
  in.Text("_UniqueID", _UniqueID);
  in.Text("_DeviceID", _DeviceID);
  in.Int("_EggProgress", _EggProgress);
  in.Int("_IdleUpgradeLevel", _IdleUpgradeLevel);
  in.Int("_IdleUpgradePos", _IdleUpgradePos);
  in.Int("_Energy", _Energy);
  in.Int("_CollectedFeathers", _CollectedFeathers);
  in.Int("_BestPipeScoreOG", _BestPipeScoreOG);
  in.Float("_Feathers", _Feathers);
  in.Int("_EggImage", _EggImage);
  in.Int("_EnergyAdsWatched", _EnergyAdsWatched);
  in.Date("_OutOfEnergyAds", _OutOfEnergyAds);
  in.Int("_NewsRead", _NewsRead);
  in.Bool("_FirstCrack", _FirstCrack);
  in.Bool("_SeenNews", _SeenNews);
  in.Bool("_FollowX", _FollowX);
  in.Bool("_FollowTG", _FollowTG);
  in.Bool("_FollowTG2", _FollowTG2);
  in.Bool("_FollowYT", _FollowYT);
  // The flag is read before the assignment, so the wallet rule has the last word, and it can only
  // turn the flag on. A wallet id of "null" leaves the flag as read.
  if (in.Bool("_WalletConnected", _WalletConnected) && HasWalletId(_WalletID)) _WalletConnected = true;
  in.Bool("_EarnTut", _EarnTut);
  in.Bool("_InviteTut", _InviteTut);
  in.Bool("_EarnUnlocked", _EarnUnlocked);
  in.Bool("_CollectedDaily", _CollectedDaily);
  in.Bool("_DoneDailyShare", _DoneDailyShare);
  in.Bool("_DoneDailyLeaderboardShare", _DoneDailyLeaderboardShare);
  ReadStreaks(in, _Streaks);
  in.Bool("_OfflineEarningsRV", _OfflineEarningsRV);
  in.Int("_SentWeek", _SentWeek);
  in.Date("_NextReset", _NextReset);
  in.Date("_LastLoginTime", _LastLoginTime);
  in.Date("_AdOfferLastReset", _AdOfferLastReset);
  in.Bool("_AdOfferAcceptedToday", _AdOfferAcceptedToday);
  in.Date("_NextShareReset", _NextShareReset);
  in.Date("_OutOfEnergy", _OutOfEnergy);
  in.Texts("_TasksCompleted", _TasksCompleted);
  in.Texts("_TaskBatch", _TaskBatch);
  in.Float("_FeatherRatePerMinute", _FeatherRatePerMinute);
  in.Float("_CurrentCoinsBonus", _CurrentCoinsBonus);
  in.Float("_CurrentFeathersBonus", _CurrentFeathersBonus);
  ReadThemeQueue(in, _ThemeQueue);
  ReadTracker(in, _GameTracker);
  ReadPlayerTasks(in, _PlayerTasks);
  in.Int("_GameLevel", _GameLevel);
  in.Int("_DeathCycles", _DeathCycles);
  in.Enum("_CurrentRank", _CurrentRank, Enums::RankCount);
  ReadQuestPosition(in);
  // Has to come after the rank, score, death cycle and quest reads, since any of those run later
  // would undo the mirror's values.
  SetModesData();
}

void PlayerProfile::SetModesData() {
  // The mirror can change the quest position, so it is applied before the gaps are computed; the
  // other order would leave gaps that belong to the previous position. With overrideWithLocalData
  // off, the gaps are still recomputed from the values already loaded.
  if (overrideWithLocalData) PreferenceMirror::Apply(*this);
  GameConstants::QuestModeProgressionControl::CalculateXYGapBwPipes();
}

}  // namespace tuvari
