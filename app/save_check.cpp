/*
 * Inspects the save in a data folder and collects what is wrong as lines of text, going on after a
 * problem where the rest can still be read. Checker::Run loads prefs.json into a store, compares
 * the profile entry with the mirrored preferences, gathers totals and holds them against those of
 * an earlier check. SaveTotals carries these totals from one check to the next as text. A run
 * installs settings and clears the log history, both shared by the whole process.
 */
#include "app/save_check.h"

#include <charconv>
#include <memory>
#include <sstream>
#include <utility>

#include "engine/platform/file_io.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/settings.h"
#include "player/app.h"
#include "player/game_tracker.h"
#include "player/local_save.h"
#include "player/preference_keys.h"
#include "player/stat_type.h"

namespace tuvari {
namespace {

namespace fs = std::filesystem;

// Entry members that the mirror also holds, under the same name.
constexpr std::string_view kMirrored[] = {PreferenceKeys::currentRank,       PreferenceKeys::bestPipeScoreOG,
                                          PreferenceKeys::deathCycles,       PreferenceKeys::questWorldNo,
                                          PreferenceKeys::questWorldLevelNo, PreferenceKeys::questDifficultyLevelNo,
                                          PreferenceKeys::questWorldCycleNo};
// Run totals of the mirror and the statistic that counts the same events.
constexpr std::pair<std::string_view, StatType> kTotals[] = {
    {PreferenceKeys::totalDeaths, StatType::TotalDeaths},
    {PreferenceKeys::totalDeathsOG, StatType::TotalDeathsOG},
    {PreferenceKeys::totalPipesPassed, StatType::TotalPipesPassed},
    {PreferenceKeys::totalPipesPassedOG, StatType::TotalPipesPassedOG}};

// The name a statistic's count is kept under.
std::string TrackerCount(StatType type) { return "_GameTracker." + std::string(NameOf(type)); }

// Good for a single Run, which moves the result out.
class Checker {
 public:
  Checker(const fs::path& dir, const std::optional<SaveTotals>& previous) : dir_(dir), previous_(previous) {}

  SaveCheck Run() {
    Settings::Install(Settings::LoadFile(dir_ / "settings.json"));
    store_.SetSecretKeyPrefix(PreferenceKeys::Prefix());
    FindKeptAside();
    const fs::path file = dir_ / "prefs.json";
    std::error_code error;
    std::optional<std::string> text = FileIo::ReadAll(file, PreferenceStore::kMaxFileBytes, &error);
    if (!text) {
      // A missing file alone is no problem, since the folder may not have a save yet. It becomes
      // one when the previous check already knew a player id.
      if (error != std::errc::no_such_file_or_directory)
        Problem("prefs.json cannot be read: " + FileIo::Describe(error, PreferenceStore::kMaxFileBytes));
      if (previous_ && !previous_->uniqueId.empty()) Problem("prefs.json is gone");
      return std::move(result_);
    }
    // The entry is examined only when the store was read without a complaint. Otherwise the totals
    // stay empty, and the comparison below finds nothing to report.
    if (ReadStore(*text)) CheckEntry();
    CheckAgainstPrevious();
    return std::move(result_);
  }

 private:
  void Problem(std::string text) { result_.problems.push_back(std::move(text)); }

  void FindKeptAside() {
    std::error_code ignored;
    // With the error code passed, a folder that cannot be opened gives an empty loop and no
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_, ignored)) {
      const std::string name = entry.path().filename().string();
      // Searching backwards from position 0 can match only at the start, so this is a prefix test:
      // "prefs.json.corrupt.1" counts, "old-prefs.json.corrupt" does not.
      if (name.rfind("prefs.json.corrupt", 0) == 0) Problem("kept aside as corrupt: " + name);
    }
  }

  // The store as the game reads it, where any skipped entry counts as damage.
  bool ReadStore(const std::string& text) {
    // The log history is how the store's complaints get here. It is cleared first, so that lines
    // logged earlier are not taken for damage; after that, each line becomes a problem.
    Log::SetHistoryEnabled(true);
    Log::ClearHistory();
    const bool read = store_.ReadDocument(text);
    for (const LogMessage& line : Log::History()) Problem("prefs.json: " + line.message);
    if (!read) Problem("prefs.json is not a preference document");
    return read && Log::History().empty();
  }

  void CheckEntry() {
    // Looks for the bare key first (n = 0), then for the suffixes ".1" to ".99".
    for (int n = 0; n < 100; ++n) {
      const std::string key = App::kUnreadableProfileKey + (n ? "." + std::to_string(n) : std::string());
      if (store_.HasKey(key)) Problem("an entry was kept aside as unreadable: " + key);
    }
    // A store without a profile is accepted unless an earlier check saw a player id. The totals
    // stay empty in both cases.
    if (!store_.HasKey(App::kProfileKey)) {
      if (previous_ && !previous_->uniqueId.empty()) Problem("the profile entry is gone");
      return;
    }
    std::optional<std::string> json = LocalSaveFunctions::DecompressString(store_.GetString(App::kProfileKey));
    std::optional<JsonValue> entry = json ? Json::Parse(*json) : std::nullopt;
    if (!entry || !entry->is_object()) {
      // `json` tells which step failed: it is empty when decompression did, and set when the text
      // was unpacked but did not parse to an object.
      Problem(json ? "the profile entry is no JSON object" : "the profile entry is no Base64 of a GZip stream");
      return;
    }
    CheckMirror(*entry);
    CollectTotals(*entry);
  }

  // Keeps an absent value apart from a stored 0, which CheckMirror needs.
  std::optional<int> Mirror(std::string_view name) const {
    const std::string key = PreferenceKeys::Prefixed(name);
    if (!store_.HasKey(key)) return std::nullopt;
    return store_.GetInt(key);
  }

  void CheckMirror(const JsonValue& entry) {
    for (std::string_view name : kMirrored) {
      const std::optional<int> mirror = Mirror(name);
      const std::optional<int32_t> saved = Json::GetInt(entry, name);
      // Two absent values agree, but absent and 0 do not: a mirror of 3 with nothing in the entry
      // is reported as "3 and absent".
      if (mirror != saved)
        Problem("mirror and entry disagree on " + std::string(name) + ": " + Text(mirror) + " and " + Text(saved));
    }
  }

  static std::string Text(std::optional<int> value) { return value ? std::to_string(*value) : "absent"; }

  // The statistics as the game loads them from the entry's "_GameTracker".
  static std::shared_ptr<GameTracker> Tracker(const JsonValue& entry) {
    // An entry without statistics gives an empty tracker, so CollectTotals needs no special case.
    const JsonValue* tracker = Json::GetObject(entry, "_GameTracker");
    return tracker ? GameTracker::FromJSON(*tracker) : std::make_shared<GameTracker>();
  }

  void CollectTotals(const JsonValue& entry) {
    SaveTotals& totals = result_.totals;
    totals.uniqueId = Json::GetString(entry, "_UniqueID").value_or("");
    const std::shared_ptr<GameTracker> tracker = Tracker(entry);
    for (const auto& [mirrorName, type] : kTotals) {
      const int total = Mirror(mirrorName).value_or(0);
      const Stat* stat = tracker->GetStat(type);
      const int counted = stat ? stat->Value : 0;
      const std::string statName(NameOf(type));
      totals.counts[std::string(mirrorName)] = total;
      totals.counts[TrackerCount(type)] = counted;
      // Only a tracker ahead of the mirror is wrong, as it may lag behind: with 10 in the mirror,
      // 9 passes and 11 is reported.
      if (counted > total)
        Problem("the tracker's " + statName + " (" + std::to_string(counted) + ") is ahead of the mirror's " +
                std::string(mirrorName) + " (" + std::to_string(total) + ")");
    }
    totals.counts[std::string(PreferenceKeys::bestPipeScoreOG)] = Mirror(PreferenceKeys::bestPipeScoreOG).value_or(0);
    totals.counts[std::string(PreferenceKeys::worldsCompleted)] = Mirror(PreferenceKeys::worldsCompleted).value_or(0);
    totals.counts["_CollectedFeathers"] = Json::GetInt(entry, "_CollectedFeathers").value_or(0);
  }

  void CheckAgainstPrevious() {
    if (!previous_) return;
    for (const auto& [name, before] : previous_->counts) {
      // A name that this check did not collect is skipped, and an equal count passes; only a drop,
      // such as 12 to 11, is reported.
      auto now = result_.totals.counts.find(name);
      if (now != result_.totals.counts.end() && now->second < before)
        Problem(name + " went backwards: " + std::to_string(before) + " -> " + std::to_string(now->second));
    }
    // Both ids must be known to be compared. A profile that is gone altogether is reported where
    // the file or entry is looked up.
    if (!previous_->uniqueId.empty() && !result_.totals.uniqueId.empty() &&
        previous_->uniqueId != result_.totals.uniqueId)
      Problem("the player id changed: a fresh profile replaced the saved one");
  }

  fs::path dir_;
  // A reference, so the caller's value must outlive the checker. SaveCheck::Of uses the checker
  // within a single expression.
  const std::optional<SaveTotals>& previous_;
  PreferenceStore store_;
  SaveCheck result_;
};

}  // namespace

long long SaveTotals::Count(const std::string& name) const {
  auto found = counts.find(name);
  return found == counts.end() ? 0 : found->second;
}

long long SaveTotals::TrackerDeathLag() const {
  // A missing count enters as 0. With 10 deaths in the mirror and 8 in the tracker the lag is 2.
  return Count(std::string(PreferenceKeys::totalDeaths)) - Count(TrackerCount(StatType::TotalDeaths));
}

std::string SaveTotals::ToText() const {
  std::string text = "uniqueId=" + uniqueId + "\n";
  // The map is sorted by name, so equal totals give equal text.
  for (const auto& [name, value] : counts) text += name + "=" + std::to_string(value) + "\n";
  return text;
}

SaveTotals SaveTotals::FromText(std::string_view text) {
  SaveTotals totals;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) {
    // The line is split at its first '=', so a value may itself contain one. Lines without any are
    // skipped.
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string name = line.substr(0, eq);
    const std::string value = line.substr(eq + 1);
    if (name == "uniqueId")
      totals.uniqueId = value;
    else if (long long number = 0; std::from_chars(value.data(), value.data() + value.size(), number).ec == std::errc())
      totals.counts[name] = number;
  }
  return totals;
}

SaveCheck SaveCheck::Of(const fs::path& dataDir, const std::optional<SaveTotals>& previous) {
  return Checker(dataDir, previous).Run();
}

}  // namespace tuvari
