#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "engine/platform/json.h"
#include "engine/platform/time_span.h"
#include "player/stat_type.h"
#include "player/stats.h"

namespace tuvari {

// The player's statistics: one counter per StatType, created on its first
// increment. Increments run later, queued on the CoroutineRunner: single
// increments at the front, increments by an amount at the back. A tracker
// must be owned by a std::shared_ptr (the profile holds it so), because a
// queued increment keeps its tracker alive until it has run.
class GameTracker : public std::enable_shared_from_this<GameTracker> {
 public:
  virtual ~GameTracker() = default;

  std::map<StatType, std::shared_ptr<Stat>> Stats;
  std::string TAG = "Stat: ";

  // Queues one increment at the front. resetPeriod only says whether a
  // time-sensitive stat may fall back to 0 first; its value is not used.
  virtual void IncrementStat(StatType type, std::optional<TimeSpan> resetPeriod = std::nullopt);
  // Queues an increment by `value` at the back.
  void IncrementStatByValue(StatType type, int value, std::optional<TimeSpan> resetPeriod = std::nullopt);
  // The counter, 0 when there is none (nothing is created); a time-sensitive
  // counter whose reset period has passed on the server clock reads 0.
  int GetStatValue(StatType type);
  Stat* GetStat(StatType type) const;
  // Value 0; a time-sensitive stat's LastPlayed becomes the server time.
  void ResetStat(StatType type);

  // The stat class of each type; plain types get a Stat named after the type.
  static std::shared_ptr<Stat> CreateStat(StatType type);
  static bool IsServerTimeValid();

  // One member per stat, in type order, named after the type.
  JsonValue ToJSON() const;
  // A new tracker from "_GameTracker" JSON; malformed members are skipped.
  static std::shared_ptr<GameTracker> FromJSON(const JsonValue& node);

 private:
  void Queue(StatType type, std::optional<int> amount, bool hasResetPeriod, bool atEnd);
  static Routine RunIncrement(std::shared_ptr<GameTracker> tracker, StatType type, std::optional<int> amount,
                              bool hasResetPeriod);
  Stat& StatFor(StatType type);
};

}  // namespace tuvari
