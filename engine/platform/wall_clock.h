#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/platform/time_span.h"

namespace tuvari {

// The device's calendar clock and time zone, replaceable in tests.
class WallClock {
 public:
  // Now, in ticks since 0001-01-01 UTC.
  static int64_t UtcTicks();
  // The system time zone's offset from UTC at the given UTC moment.
  static TimeSpan LocalOffset(int64_t utcTicks);

  // Replaces the clock (nullptr restores the system clock).
  static void SetSource(std::function<int64_t()> utcTicks);
  // Replaces the time zone with a fixed offset (nothing restores it).
  static void SetFixedOffset(std::optional<TimeSpan> offset);
};

}  // namespace tuvari
