#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace tuvari::test {

// An engine on 1/60 s simulated frames and a journal for callbacks.
class TweenTest : public ::testing::Test {
 protected:
  // Seconds of simulated time, as whole frames.
  void Run(double seconds) { engine.StepFrames(static_cast<int>(seconds * 60 + 0.5)); }
  std::function<void()> Note(std::string entry) {
    return [this, entry] { journal.push_back(entry); };
  }
  TweenSystem& System() { return TweenSystem::Of(engine); }

  Engine engine;
  std::vector<std::string> journal;
};

}  // namespace tuvari::test
