#pragma once
#include <chrono>

namespace tuvari {

// Source of frame lengths: the real clock in a window, a simulated one in
// headless runs and tests.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since the previous frame (the first frame gets a nominal length).
  virtual double NextFrameSeconds() = 0;
  virtual bool IsSimulated() const = 0;
};

// Fixed frames of a given length (1/60 s by default), as fast as the machine allows.
class SimulatedClock final : public Clock {
 public:
  explicit SimulatedClock(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}
  double NextFrameSeconds() override { return frameSeconds_; }
  bool IsSimulated() const override { return true; }
  void SetFrameSeconds(double seconds) { frameSeconds_ = seconds; }

 private:
  double frameSeconds_;
};

// Wall-clock frame lengths.
class RealClock final : public Clock {
 public:
  double NextFrameSeconds() override;
  bool IsSimulated() const override { return false; }

 private:
  bool started_ = false;
  std::chrono::steady_clock::time_point last_;
};

}  // namespace tuvari
