#pragma once
#include <string>

#include "foundation/singleton_component.h"

namespace tuvari {

// A one-minute countdown on game time, driven by scene controls.
class CountdownTimer : public SingletonComponent<CountdownTimer> {
 public:
  static constexpr float kStartSeconds = 60;

  float timeRemaining = kStartSeconds;  // seconds
  bool timerIsRunning = false;

  // 60 s, running.
  void ResetTimer();
  // The seconds left as a whole number with group separators ("N0").
  std::string GetTimeRemaining() const;
  // Less than a second left.
  bool IsTimerFinished() const { return timeRemaining < 1; }

 protected:
  void Update() override;
};

}  // namespace tuvari
