#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/platform/number_text.h"

namespace tuvari {

// Counting that stops at the int limits: stored counters can be anywhere up
// to INT_MAX (an edited store, a long life), and signed overflow is undefined.
struct Counters {
  static int Add(int value, int amount) {
    const int64_t sum = static_cast<int64_t>(value) + amount;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  static void Increment(int& counter) { counter = Add(counter, 1); }
  // base plus bonusPercent of it, the share worked out in single precision with
  // the division first, then rounded half to even; a stored bonus of any size
  // stays in range.
  static int AddPercent(int base, float bonusPercent) {
    const float share = (bonusPercent / 100.0f) * static_cast<float>(base);
    return Add(base, RoundToEvenInt32(static_cast<double>(share)));
  }
};

}  // namespace tuvari
