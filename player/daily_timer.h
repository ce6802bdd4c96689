#pragma once
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/platform/date_time.h"
#include "engine/platform/time_span.h"

namespace tuvari {

// Daily gift, daily share and energy reset checks against the profile's time
// stamps and the server clock ("now" is ServerClock::server_time_utc; while it
// is unset nothing ever resets). Comparisons are strict.
class DailyTimer {
 public:
  using ResetHandler = std::function<void()>;

  // A reset event. A (target, method) handler is held once: adding the same
  // pair again replaces the earlier entry, so screens that subscribe on every
  // claim do not pile up calls.
  class ResetEvent : public Event<> {
   public:
    using Event<>::Add;
    template <class C>
    HandlerId Add(C* target, void (C::*method)()) {
      Event<>::Remove(target, method);
      return Event<>::Add(target, method);
    }
  };

  static inline ResetEvent OnReset;       // the daily gift is available again
  static inline ResetEvent OnShareReset;  // the daily share is available again
  static inline ResetEvent OnEnergy;      // energy was refilled

  // _NextReset - now; when negative, runs the reset check first (the span returned is the one computed before it).
  static TimeSpan TimeRemainingUntilNextReset();
  static void CheckIfPassedResetTime();
  static TimeSpan TimeRemainingUntilNextShareReset();
  static void CheckIfPassedResetShareTime();
  // Zero when _OutOfEnergy is unset or passed (a passed stamp runs the refill check).
  static TimeSpan TimeRemainingUntilNextEnergy();
  static void CheckIfPassedEnergyTime();
  static void CheckIfPassedEnergyAdsTime();

  // "27HR 05MIN": whole total hours and the minutes component, at least two digits each.
  static std::string FormatDurationAsHoursMinutes(TimeSpan span);
  // "2D 03HR" when the span has whole days, else as FormatDurationAsHoursMinutes of the components.
  static std::string FormatDurationAsDaysHoursMinutes(TimeSpan span);

  // Time until the next Monday 10:00 in New Zealand, from the device's UTC clock.
  static TimeSpan TimeRemainingUntilNextMonday10AMNZT();
  static TimeSpan TimeRemainingUntilNextMonday10AMNZT(DateTime utcNow);
  // Daylight saving as this game reckons it: 30 Sep 14:00 UTC up to 1 Apr 14:00 UTC of the next year.
  static bool IsDaylightSavingTimeInNZ(DateTime utc);

  // Drops every handler (tests).
  static void ClearEvents();
};

}  // namespace tuvari
