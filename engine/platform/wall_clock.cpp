/*
 * Supplies the current UTC time and the local offset, from the system or from replacements kept in
 * one shared static. UtcTicks and LocalOffset consult their own replacement first, so the two can
 * be set independently.
 */
#include "engine/platform/wall_clock.h"

#include <ctime>
#include <utility>

namespace tuvari {
namespace {

// Ticks from 0001-01-01 to 1970-01-01, the start of the system clock's count.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

struct ClockState {
  std::function<int64_t()> source;
  std::optional<TimeSpan> fixedOffset;
};

ClockState& State() {
  static ClockState state;
  return state;
}

}  // namespace

int64_t WallClock::UtcTicks() {
  if (State().source) return State().source();
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // One tick is 100 nanoseconds, hence the division.
  return kUnixEpochTicks + static_cast<int64_t>(now.tv_sec) * TimeSpan::TicksPerSecond + now.tv_nsec / 100;
}

TimeSpan WallClock::LocalOffset(int64_t utcTicks) {
  if (State().fixedOffset) return *State().fixedOffset;
  // Only the zone rules come from the C library; floor division keeps
  // moments before 1970 in the right second.
  int64_t sinceEpoch = utcTicks - kUnixEpochTicks;
  int64_t seconds = sinceEpoch / TimeSpan::TicksPerSecond;
  // Division truncates towards zero: one tick before 1970 gives 0 with remainder -1, and is
  // corrected to second -1.
  if (sinceEpoch % TimeSpan::TicksPerSecond < 0) --seconds;
  time_t moment = static_cast<time_t>(seconds);
  tm local{};
  if (localtime_r(&moment, &local) == nullptr) return TimeSpan::Zero();
  return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

void WallClock::SetSource(std::function<int64_t()> utcTicks) { State().source = std::move(utcTicks); }
void WallClock::SetFixedOffset(std::optional<TimeSpan> offset) { State().fixedOffset = offset; }

}  // namespace tuvari
