/*
 * Counts player statistics, with increments that run as queued coroutines instead of at the call.
 * Both increment methods go through Queue, which hands RunIncrement to the CoroutineRunner; that
 * routine creates the stat if needed, applies the time rules and then runs the stat's follow-up
 * action. Reads and resets act at once on the same Stats map, so a value read right after a call
 * may not include its increment yet. Time-sensitive stats measure against ServerClock, and ToJSON
 * and FromJSON carry the map to and from the profile save.
 */
#include "player/game_tracker.h"

#include "engine/platform/log.h"
#include "foundation/coroutine_runner.h"
#include "player/counters.h"
#include "player/date_text.h"
#include "player/player_hooks.h"

namespace tuvari {
namespace {

std::string TypeText(StatType type) {
  std::string_view name = NameOf(type);
  return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

// An absent amount means a single step through the stat's own IncrementValue; an amount, even 0,
// is added directly.
void Apply(Stat& stat, std::optional<int> amount) {
  if (amount)
    stat.Value = Counters::Add(stat.Value, *amount);  // increments by an amount bypass IncrementValue
  else
    stat.IncrementValue();
}

// Reads one "_GameTracker" member; nothing when it is malformed.
std::shared_ptr<Stat> ReadStat(StatType type, const JsonValue& member) {
  // The class that CreateStat picks for the type decides which members are required: a
  // time-sensitive stat needs LastPlayed and ResetPeriod, a date-sensitive one LastPlayed, and
  // every stat needs Value. One missing or unreadable member rejects the whole stat, so no
  // half-filled counter enters the tracker.
  std::shared_ptr<Stat> stat = GameTracker::CreateStat(type);
  if (auto* timed = dynamic_cast<TimeSensitiveStat*>(stat.get())) {
    std::optional<std::string> lastPlayed = Json::GetString(member, "LastPlayed");
    std::optional<std::string> resetPeriod = Json::GetString(member, "ResetPeriod");
    if (!lastPlayed || !resetPeriod) return nullptr;
    std::optional<DateTime> date = DateText::ParseAnyCulture(*lastPlayed);
    std::optional<TimeSpan> period = TimeSpan::Parse(*resetPeriod);
    if (!date || !period) return nullptr;
    timed->LastPlayed = *date;
    timed->ResetPeriod = *period;
  } else if (auto* dated = dynamic_cast<DateSensitiveStat*>(stat.get())) {
    std::optional<std::string> lastPlayed = Json::GetString(member, "LastPlayed");
    if (!lastPlayed) return nullptr;
    std::optional<DateTime> date = DateText::ParseAnyCulture(*lastPlayed);
    if (!date) return nullptr;
    dated->LastPlayed = *date;
  }
  std::optional<int32_t> value = Json::GetInt(member, "Value");
  if (!value) return nullptr;
  stat->Value = *value;
  // The name always comes from the type; one stored in the JSON is not read.
  stat->Name = TypeText(type);
  return stat;
}

}  // namespace

void GameTracker::IncrementStat(StatType type, std::optional<TimeSpan> resetPeriod) {
  Queue(type, std::nullopt, resetPeriod.has_value(), false);
}

void GameTracker::IncrementStatByValue(StatType type, int value, std::optional<TimeSpan> resetPeriod) {
  Queue(type, value, resetPeriod.has_value(), true);
}

void GameTracker::Queue(StatType type, std::optional<int> amount, bool hasResetPeriod, bool atEnd) {
  CoroutineRunner* runner = CoroutineRunner::instance.Get();
  if (!runner) {
    Log::Warning("No CoroutineRunner: the increment of " + TypeText(type) + " was dropped.");
    return;
  }
  // Gives the coroutine shared ownership, so replacing the profile's tracker while the increment
  // waits cannot destroy the object it works on. The lock yields null for a tracker that no
  // shared_ptr owns.
  std::shared_ptr<GameTracker> self = weak_from_this().lock();
  if (!self) {
    Log::Error("GameTracker is not held by a shared pointer: the increment of " + TypeText(type) + " was dropped.");
    return;
  }
  runner->AddQueue(RunIncrement(std::move(self), type, amount, hasResetPeriod), atEnd);
}

Routine GameTracker::RunIncrement(std::shared_ptr<GameTracker> tracker, StatType type, std::optional<int> amount,
                                  bool hasResetPeriod) {
  // operator[] inserts a null pointer for a new type, which the next line fills. The local
  // shared_ptr also keeps the stat alive across the wait below, even if the map entry changes.
  std::shared_ptr<Stat> stat = tracker->Stats[type];
  if (!stat) stat = tracker->Stats[type] = CreateStat(type);
  if (auto* timed = dynamic_cast<TimeSensitiveStat*>(stat.get())) {
    // Holds its queue slot while it waits for the server clock.
    while (!IsServerTimeValid()) co_await NextFrame{};
    const TimeSpan elapsed = ServerClock::server_time_utc - timed->LastPlayed;
    // An increment that comes too early ends here: value and LastPlayed stay as they were and
    // AfterIncrement is not called.
    if (elapsed < timed->MinIncrementInterval) co_return;
    // The reset must precede Apply, so that after a lapse an increment by 3 starts from 0 and not
    // from the old count. Elapsed time equal to ResetPeriod still keeps the count.
    if (hasResetPeriod && elapsed > timed->ResetPeriod) timed->Value = 0;
    Apply(*timed, amount);
    timed->LastPlayed = ServerClock::server_time_utc;
  } else {
    Apply(*stat, amount);
  }
  if (auto* action = dynamic_cast<IPostIncrementAction*>(stat.get())) action->AfterIncrement(*tracker);
}

int GameTracker::GetStatValue(StatType type) {
  Stat* stat = GetStat(type);
  if (!stat) return 0;
  if (auto* timed = dynamic_cast<TimeSensitiveStat*>(stat)) {
    // Reading also writes: a lapsed counter is stored as 0, but LastPlayed stays. While the clock
    // is unset at MinValue the difference is never positive, so a positive ResetPeriod leaves the
    // count alone.
    if (ServerClock::server_time_utc - timed->LastPlayed > timed->ResetPeriod) timed->Value = 0;
  }
  return stat->Value;
}

// The pointer is borrowed from the map and is null for an absent or empty entry.
Stat* GameTracker::GetStat(StatType type) const {
  auto found = Stats.find(type);
  return found == Stats.end() ? nullptr : found->second.get();
}

void GameTracker::ResetStat(StatType type) {
  Stat* stat = GetStat(type);
  if (!stat) return;
  stat->Value = 0;
  // LastPlayed also starts the MinIncrementInterval again, so an increment that runs within that
  // interval after a reset is ignored.
  if (auto* timed = dynamic_cast<TimeSensitiveStat*>(stat)) timed->LastPlayed = ServerClock::server_time_utc;
}

// New and loaded stats both come from here, so the dynamic_casts in this file see the same class
// for a type in either case. A type with special rules needs its own case, or it becomes a plain
// Stat.
std::shared_ptr<Stat> GameTracker::CreateStat(StatType type) {
  switch (type) {
    case StatType::DailyWins: return std::make_shared<DailyWinsStat>();
    case StatType::LoginStreak: return std::make_shared<LoginStreakStat>();
    case StatType::UpgradedIdleBird: return std::make_shared<UpgradedIdleBirdStat>();
    case StatType::DailyShareTask: return std::make_shared<DailyShareTaskStat>();
    case StatType::WalletConnected: return std::make_shared<WalletConnectedStat>();
    default: return std::make_shared<Stat>(TypeText(type));
  }
}

bool GameTracker::IsServerTimeValid() { return ServerClock::IsSet(); }

JsonValue GameTracker::ToJSON() const {
  JsonValue node = JsonValue::object();
  for (const auto& [type, stat] : Stats)
    if (stat) node[TypeText(type)] = stat->ToJSON();
  return node;
}

std::shared_ptr<GameTracker> GameTracker::FromJSON(const JsonValue& node) {
  // Input that is no object still gives a usable empty tracker, never null.
  auto tracker = std::make_shared<GameTracker>();
  if (!node.is_object()) return tracker;
  for (const auto& [name, member] : node.items()) {
    // Members that name no statistic, like malformed ones, are skipped silently.
    std::optional<StatType> type = ParseStatType(name);
    if (!type) continue;
    std::shared_ptr<Stat> stat = ReadStat(*type, member);
    if (stat) tracker->Stats.emplace(*type, std::move(stat));  // the first member of a type wins
  }
  return tracker;
}

}  // namespace tuvari
