#pragma once
#include <string>

#include "engine/platform/date_time.h"
#include "engine/platform/json.h"
#include "engine/platform/time_span.h"

namespace tuvari {

class GameTracker;

// A named integer counter of player activity.
class Stat {
 public:
  Stat() = default;
  explicit Stat(std::string name) : Name(std::move(name)) {}
  virtual ~Stat() = default;

  std::string Name;  // the StatType's value name
  int Value = 0;

  virtual void IncrementValue();
  // {"Value": n}, plus the dated members of the subclasses.
  virtual JsonValue ToJSON() const;
  // Saves all data. The tracker calls it only for stats that implement
  // IPostIncrementAction.
  virtual void AfterIncrement(GameTracker& tracker);
};

// Stats whose increments are followed by a hook (save, then maybe report).
class IPostIncrementAction {
 public:
  virtual ~IPostIncrementAction() = default;
  virtual void AfterIncrement(GameTracker& tracker) = 0;
};

// A counter that waits for the server clock, refuses increments that come
// sooner than MinIncrementInterval after the last one and falls back to 0 once
// ResetPeriod has passed.
class TimeSensitiveStat : public Stat, public IPostIncrementAction {
 public:
  TimeSensitiveStat(std::string name, TimeSpan resetPeriod, TimeSpan minIncrementInterval)
      : Stat(std::move(name)), ResetPeriod(resetPeriod), MinIncrementInterval(minIncrementInterval) {}

  DateTime LastPlayed;  // server time of the last counted increment; MinValue = never
  TimeSpan ResetPeriod;
  TimeSpan MinIncrementInterval;

  JsonValue ToJSON() const override;
  void AfterIncrement(GameTracker& tracker) override;
};

// A counter of calendar days.
class DateSensitiveStat : public Stat, public IPostIncrementAction {
 public:
  explicit DateSensitiveStat(std::string name) : Stat(std::move(name)) {}

  DateTime LastPlayed;  // date of the last counted day; MinValue = never

  JsonValue ToJSON() const override;
  void AfterIncrement(GameTracker& tracker) override;
};

// Games played: reports the first game of the day.
class DailyWinsStat : public TimeSensitiveStat {
 public:
  DailyWinsStat();
  void AfterIncrement(GameTracker& tracker) override;
};

// Days played in a row, by the server's calendar.
class LoginStreakStat : public DateSensitiveStat {
 public:
  LoginStreakStat() : DateSensitiveStat("LoginStreak") {}
  void IncrementValue() override;
  void AfterIncrement(GameTracker& tracker) override;
};

class UpgradedIdleBirdStat : public Stat, public IPostIncrementAction {
 public:
  UpgradedIdleBirdStat() : Stat("UpgradedIdleBird") {}
  void AfterIncrement(GameTracker& tracker) override;
};

class DailyShareTaskStat : public Stat, public IPostIncrementAction {
 public:
  DailyShareTaskStat() : Stat("DailyShareTask") {}
  void AfterIncrement(GameTracker& tracker) override;
};

// Its Name stays empty until a saved entry sets it.
class WalletConnectedStat : public Stat, public IPostIncrementAction {
 public:
  WalletConnectedStat() = default;
  void AfterIncrement(GameTracker& tracker) override;
};

}  // namespace tuvari
