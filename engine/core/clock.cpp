/*
 * Measures the time between calls on the steady clock, which can't run backwards, so a length is
 * never negative.
 */
#include "engine/core/clock.h"

namespace tuvari {

double RealClock::NextFrameSeconds() {
  auto now = std::chrono::steady_clock::now();
  if (!started_) {
    started_ = true;
    last_ = now;
    return 1.0 / 60.0;
  }
  double seconds = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return seconds;
}

}  // namespace tuvari
