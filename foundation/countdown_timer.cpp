/*
 * Subtracts frame time while running and stops itself at the end, until ResetTimer refills it.
 */
#include "foundation/countdown_timer.h"

#include "engine/core/time.h"
#include "engine/platform/culture_info.h"
#include "engine/platform/number_text.h"

namespace tuvari {

void CountdownTimer::ResetTimer() {
  timeRemaining = kStartSeconds;
  timerIsRunning = true;
}

std::string CountdownTimer::GetTimeRemaining() const {
  return NumberText::Format(timeRemaining, "N0", CultureInfo::Current().numberFormat);
}

void CountdownTimer::Update() {
  if (!timerIsRunning) return;
  // The end is handled one update after the time runs out, so timeRemaining can be briefly
  // negative.
  if (timeRemaining > 0) {
    timeRemaining -= Time::DeltaTime();
    return;
  }
  timeRemaining = 0;
  timerIsRunning = false;
  Log::Info("Timer has finished!");
}

}  // namespace tuvari
