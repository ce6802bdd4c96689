#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace tuvari {
namespace {

class CountingSystem : public EngineSystem {
 public:
  explicit CountingSystem(int* frameEnds) : frameEnds_(frameEnds) {}
  void OnFrameEnd() override { ++*frameEnds_; }

 private:
  int* frameEnds_;
};

// Adds systems from inside a stage, as code does that creates a system on first use.
class AddingSystem : public EngineSystem {
 public:
  AddingSystem(Engine& engine, int* frameEnds) : engine_(engine), frameEnds_(frameEnds) {}
  void OnTweenStage() override {
    if (added_) return;
    added_ = true;
    for (int i = 0; i < 16; ++i) engine_.AddSystem<CountingSystem>(frameEnds_);
  }

 private:
  Engine& engine_;
  int* frameEnds_;
  bool added_ = false;
};

TEST(EngineSystems, SystemsAddedDuringAStageTakePartFromThatFrameOn) {
  Engine engine;
  int frameEnds = 0;
  engine.AddSystem<AddingSystem>(engine, &frameEnds);
  engine.AddSystem<CountingSystem>(&frameEnds);  // walked after the list has grown
  engine.Step();
  EXPECT_EQ(frameEnds, 17);
  engine.Step();
  EXPECT_EQ(frameEnds, 34);
}

}  // namespace
}  // namespace tuvari
