/*
 * Compares time stamps in the player profile with the server clock and, once a stamp has passed,
 * resets the state tied to it. The countdown queries run the matching check themselves when their
 * stamp has passed, so merely polling a countdown can cause a reset and raise its event. Without a
 * loaded profile the checks do nothing and the countdowns return zero. The text formatting and the
 * weekly New Zealand deadline use neither the profile nor the server clock.
 */
#include "player/daily_timer.h"

#include "engine/platform/text_format.h"
#include "player/app.h"
#include "player/player_hooks.h"
#include "player/player_profile.h"

namespace tuvari {
namespace {

DateTime Now() { return ServerClock::server_time_utc; }

// A stamp that `now` has passed: unset it, clear the flag, raise the event.
void ResetWhenPassed(DateTime& stamp, bool& done, const DailyTimer::ResetEvent& event) {
  if (Now() <= stamp) return;
  // Stamp and flag change before the event is raised, so a handler sees the reset state and a new
  // stamp it stores is not overwritten.
  stamp = DateTime::MinValue();
  done = false;
  event.Raise();
}

// stamp - now; a negative span runs the check first and is still returned.
TimeSpan RemainingUntil(DateTime PlayerProfile::*stamp, void (*check)()) {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile) return TimeSpan::Zero();
  // Taken before the check, which can set the stamp to MinValue; a span worked out afterwards
  // could be hugely negative.
  const TimeSpan remaining = profile->*stamp - Now();
  if (remaining < TimeSpan::Zero()) check();
  return remaining;
}

}  // namespace

TimeSpan DailyTimer::TimeRemainingUntilNextReset() {
  return RemainingUntil(&PlayerProfile::_NextReset, &CheckIfPassedResetTime);
}

void DailyTimer::CheckIfPassedResetTime() {
  if (PlayerProfile* profile = App::m_PlayerProfile.get())
    ResetWhenPassed(profile->_NextReset, profile->_CollectedDaily, OnReset);
}

TimeSpan DailyTimer::TimeRemainingUntilNextShareReset() {
  return RemainingUntil(&PlayerProfile::_NextShareReset, &CheckIfPassedResetShareTime);
}

void DailyTimer::CheckIfPassedResetShareTime() {
  if (PlayerProfile* profile = App::m_PlayerProfile.get())
    ResetWhenPassed(profile->_NextShareReset, profile->_DoneDailyShare, OnShareReset);
}

TimeSpan DailyTimer::TimeRemainingUntilNextEnergy() {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  // An unset stamp must be caught here, since MinValue minus the current time would look like a
  // stamp long passed and run the refill.
  if (!profile || profile->_OutOfEnergy == DateTime::MinValue()) return TimeSpan::Zero();
  const TimeSpan remaining = profile->_OutOfEnergy - Now();
  if (remaining >= TimeSpan::Zero()) return remaining;
  CheckIfPassedEnergyTime();
  return TimeSpan::Zero();
}

void DailyTimer::CheckIfPassedEnergyTime() {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  // With energy at 100 or more nothing changes, the stamp included, so a higher value is not cut
  // down to 100.
  if (!profile || Now() <= profile->_OutOfEnergy || profile->_Energy >= 100) return;
  profile->_Energy = 100;
  profile->_OutOfEnergy = DateTime::MinValue();
  OnEnergy.Raise();
}

void DailyTimer::CheckIfPassedEnergyAdsTime() {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile || Now() <= profile->_OutOfEnergyAds) return;
  profile->_OutOfEnergyAds = DateTime::MinValue();
  profile->_EnergyAdsWatched = 0;
}

std::string DailyTimer::FormatDurationAsHoursMinutes(TimeSpan span) {
  const auto hours = static_cast<int64_t>(span.TotalHours());  // truncated toward zero
  return FormatText("{0:00}HR {1:00}MIN", {hours, span.Minutes()});
}

std::string DailyTimer::FormatDurationAsDaysHoursMinutes(TimeSpan span) {
  // A span of 51 hours 20 minutes has Days 2 and Hours 3 and gives "2D 03HR"; the minutes are
  // dropped.
  if (span.Days() > 0) return FormatText("{0}D {1:00}HR", {span.Days(), span.Hours()});
  return FormatText("{0:00}HR {1:00}MIN", {span.Hours(), span.Minutes()});
}

TimeSpan DailyTimer::TimeRemainingUntilNextMonday10AMNZT() { return TimeRemainingUntilNextMonday10AMNZT(DateTime::UtcNow()); }

TimeSpan DailyTimer::TimeRemainingUntilNextMonday10AMNZT(DateTime utcNow) {
  const TimeSpan offset = TimeSpan::FromParts(0, IsDaylightSavingTimeInNZ(utcNow) ? 13 : 12, 0, 0);
  const DateTime local = utcNow + offset;
  // Days to the coming Monday, with Sunday as 0: Wednesday (3) gives 5 and Sunday gives 8 % 7 = 1.
  // Monday gives 0, which means today before 10:00 and a full week from 10:00 on.
  int days = (8 - static_cast<int>(local.GetDayOfWeek())) % 7;
  if (days == 0) days = local.Hour() < 10 ? 0 : 7;
  const DateTime target = local.Date() + TimeSpan::FromParts(days, 10, 0, 0);
  return target - local;
}

bool DailyTimer::IsDaylightSavingTimeInNZ(DateTime utc) {
  const int year = utc.Year();
  const DateTime start = DateTime::Of(year, 9, 30, 14, 0, 0);
  DateTime end = DateTime::Of(year, 4, 1, 14, 0, 0);
  if (end < start) end = end.AddYears(1);
  return start <= utc && utc < end;
}

void DailyTimer::ClearEvents() {
  OnReset.Clear();
  OnShareReset.Clear();
  OnEnergy.Clear();
}

}  // namespace tuvari
