#pragma once

namespace tuvari {

// The engine's clocks for one frame. Game time is scaled by timeScale (0 stops
// it, and with it fixed steps, game-time waits and game-time delayed calls);
// real time is unscaled.
struct TimeState {
  double gameTime = 0;        // s, scaled, since start
  double realTime = 0;        // s, unscaled, since start
  double fixedTime = 0;       // s, game time of the last fixed step
  float deltaTime = 0;        // s, scaled length of this frame
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;  // longest frame the game time advances by
  long long frameCount = 0;
  bool inFixedStep = false;
  int targetFrameRate = -1;
  double fixedAccumulator = 0;
};

// Static view of the current engine's clocks (zeros when no engine runs).
class Time {
 public:
  static double GameTime();
  static double RealTime();
  // Frame length; inside a fixed step it is the fixed step length.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static long long FrameCount();
};

}  // namespace tuvari
