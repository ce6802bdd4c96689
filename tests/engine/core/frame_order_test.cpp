/*
 * Checks the order of the stages inside one frame and how many fixed steps a stretch of game time
 * yields. An engine system, a component, its coroutine and its repeating call append to one
 * journal, so the order of the entries is the order in which the engine ran them. The second test
 * counts fixed steps alone, with time running and then frozen.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/engine/core/recorder.h"

namespace tuvari::test {
namespace {

struct StageRecorder : EngineSystem {
  std::vector<std::string>* journal;
  explicit StageRecorder(std::vector<std::string>* j) : journal(j) {}
  void OnInputStage() override { journal->push_back("input"); }
  void OnFixedStep(float) override { journal->push_back("physics"); }
  void OnTweenStage() override { journal->push_back("tweens"); }
  void OnRenderStage() override { journal->push_back("render"); }
};

class Staged : public Recorder {
 public:
  using Recorder::Recorder;
  std::vector<std::string>* log = nullptr;

 protected:
  void Start() override {
    Recorder::Start();
    StartCoroutine(Loop());
    // A period of 1 ms is far shorter than a frame, so a call is due in each frame; the expected
    // list holds "invoke" once, so missed periods are not caught up.
    InvokeRepeating("Tick", 0, 0.001f, [this] { log->push_back("invoke"); });
  }
  Routine Loop() {
    for (;;) {
      co_await NextFrame{};
      log->push_back("routine");
      co_await WaitForEndOfFrame{};
      log->push_back("end of frame");
    }
  }
};

TEST(FrameOrderTest, StagesRunInTheDocumentedOrder) {
  std::vector<std::string> journal;
  Engine engine;
  engine.AddSystem<StageRecorder>(&journal);
  auto* s = engine.CreateObject("S")->AddComponent<Staged>(&journal);
  // Start uses this pointer, but runs in the first step and not inside AddComponent, so setting it
  // here is early enough.
  s->log = &journal;
  engine.StepFrames(3);  // settle: started, fixed steps in phase
  journal.clear();
  engine.Step();
  std::vector<std::string> expected = {"input", "S.FixedUpdate", "physics", "S.Update", "routine", "invoke",
                                       "tweens", "S.LateUpdate", "render", "end of frame"};
  // With 1/60 s frames and 0.02 s steps, a frame runs zero or one fixed step.
  if (std::find(journal.begin(), journal.end(), "physics") == journal.end())
    expected.erase(expected.begin() + 1, expected.begin() + 3);
  EXPECT_EQ(journal, expected);
}

TEST(FrameOrderTest, FixedStepsFollowGameTime) {
  Engine engine;
  int steps = 0;
  struct Counter : EngineSystem {
    int* n;
    explicit Counter(int* c) : n(c) {}
    void OnFixedStep(float) override { ++*n; }
  };
  engine.AddSystem<Counter>(&steps);
  engine.StepSeconds(1.0);
  // 1.0 s of game time / 0.02 s per step = 50; at scale 0 the next second adds none.
  EXPECT_EQ(steps, 50);
  Time::SetTimeScale(0);
  engine.StepSeconds(1.0);
  EXPECT_EQ(steps, 50);
}

}  // namespace
}  // namespace tuvari::test
