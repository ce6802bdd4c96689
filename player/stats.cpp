/*
 * Implements how activity counters count, serialize and react to an increment. IncrementValue
 * changes the number; AfterIncrement then runs up the base classes to Stat, which saves all data,
 * before the subclass reports a partner task. Saving therefore comes before reporting throughout.
 */
#include "player/stats.h"

#include "engine/platform/log.h"
#include "player/app.h"
#include "player/counters.h"
#include "player/date_text.h"
#include "player/game_tasks.h"
#include "player/game_tracker.h"
#include "player/player_hooks.h"
#include "player/player_profile.h"

namespace tuvari {
namespace {

// A task without an id sends nothing.
void Report(Enums::GameTaskType task) {
  if (std::optional<std::string> id = GameTasks::GetGameTaskValue(task)) PlayerHooks::SendPartnerEvent(task, *id);
}

// Also false when no profile is loaded, so in that case a streak milestone is still reported.
bool ProfileHoldsTask(Enums::GameTaskType task) {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  return profile && profile->_PlayerTasks.contains(task);
}

}  // namespace

void Stat::IncrementValue() {
  Counters::Increment(Value);
}

JsonValue Stat::ToJSON() const {
  JsonValue node = JsonValue::object();
  node["Value"] = Value;
  return node;
}

void Stat::AfterIncrement(GameTracker& /*tracker*/) { App::SaveAllData(); }

JsonValue TimeSensitiveStat::ToJSON() const {
  // Starts from the base object and adds to it, so "Value" is written in one place.
  JsonValue node = Stat::ToJSON();
  node["LastPlayed"] = DateText::CurrentCulture(LastPlayed);
  node["ResetPeriod"] = ResetPeriod.ToString();
  node["MinIncrementInterval"] = MinIncrementInterval.ToString();
  return node;
}

void TimeSensitiveStat::AfterIncrement(GameTracker& tracker) { Stat::AfterIncrement(tracker); }

JsonValue DateSensitiveStat::ToJSON() const {
  JsonValue node = Stat::ToJSON();
  node["LastPlayed"] = DateText::CurrentCulture(LastPlayed);
  return node;
}

void DateSensitiveStat::AfterIncrement(GameTracker& tracker) { Stat::AfterIncrement(tracker); }

// The first span is the reset period, 48 hours, and the second the least time between increments,
// 24 hours.
DailyWinsStat::DailyWinsStat()
    : TimeSensitiveStat("DailyWins", TimeSpan::FromParts(0, 48, 0, 0), TimeSpan::FromParts(0, 24, 0, 0)) {}

void DailyWinsStat::AfterIncrement(GameTracker& tracker) {
  TimeSensitiveStat::AfterIncrement(tracker);
  if (Value == 1) Report(Enums::GameTaskType::FirstGamePlayedEachDay);
}

// Compares dates without their time of day. With a last day of 10 March, another login on the 10th
// changes nothing, the 11th continues the streak, and the 12th sets it to 0 before incrementing.
// An earlier server date is ignored too.
void LoginStreakStat::IncrementValue() {
  const DateTime today = ServerClock::server_time_utc.Date();
  const DateTime last = LastPlayed.Date();
  if (last >= today) return;
  if (today - last > TimeSpan::FromParts(1, 0, 0, 0)) Value = 0;
  Stat::IncrementValue();
  LastPlayed = today;
}

void LoginStreakStat::AfterIncrement(GameTracker& tracker) {
  DateSensitiveStat::AfterIncrement(tracker);
  std::optional<Enums::GameTaskType> task;
  // Matches exact lengths, so day 4 reports nothing. A broken streak can reach 3 again, which is
  // why the profile is asked whether it already holds the task.
  switch (Value) {
    case 3: task = Enums::GameTaskType::Play3DaysInARow; break;
    case 7: task = Enums::GameTaskType::Play7DaysInARow; break;
    case 14: task = Enums::GameTaskType::Play14DaysInARow; break;
    case 30: task = Enums::GameTaskType::Play30DaysInARow; break;
    default: break;
  }
  if (task && !ProfileHoldsTask(*task)) Report(*task);
}

void UpgradedIdleBirdStat::AfterIncrement(GameTracker& tracker) {
  Stat::AfterIncrement(tracker);
  Log::Info("Bird fully upgraded. Unlocking new features or rewards.");
  const int upgrades = tracker.GetStatValue(StatType::UpgradedIdleBird);
  // A third or later upgrade is saved but reports nothing.
  if (upgrades == 1)
    Report(Enums::GameTaskType::FullyUpgradeBird1);
  else if (upgrades == 2)
    Report(Enums::GameTaskType::FullyUpgradeBird2);
}

void DailyShareTaskStat::AfterIncrement(GameTracker& tracker) {
  Stat::AfterIncrement(tracker);
  Log::Info("Daily share task completed. Awarding bonus.");
  // Reported after every increment, whatever the count.
  Report(Enums::GameTaskType::CompleteDailyShareTask);
}

void WalletConnectedStat::AfterIncrement(GameTracker& tracker) {
  Stat::AfterIncrement(tracker);
  Log::Info("Wallet connected. Unlocking related features.");
  Report(Enums::GameTaskType::ConnectWallet);
}

}  // namespace tuvari
