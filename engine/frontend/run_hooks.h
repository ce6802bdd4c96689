#pragma once
#include <functional>

namespace tuvari {

// What a front end calls around the frames of a run.
struct RunHooks {
  std::function<void()> afterFrame;  // after every frame
  std::function<void()> beforeQuit;  // after the last frame, before the quit notification
};

}  // namespace tuvari
