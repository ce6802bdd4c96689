#pragma once

namespace tuvari {

// Static view of the running application (the current engine).
class Application {
 public:
  // Frames per second the front end paces the window to; -1 leaves it to the
  // front end (60). The headless run ignores it: its clock is simulated.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  // Asks the front end to end the run after the current frame (quit notification follows).
  static void Quit();
};

}  // namespace tuvari
