#pragma once
#include "gameplay/pipe_spawner_base.h"

namespace tuvari::Rivals {

// The Rivals course: pipes 0 to pipeFinish along x, the first a pooled
// "FirstPipe" at a fixed centre, the last the scene's finish pipe, each other
// centre a walk on the base tuning; every placed pipe becomes a target of
// every computer bird. The first nine are placed when the race starts.
class PipeSpawner : public PipeSpawnerBase {
 public:
  static constexpr const char* kFirstPipe = "FirstPipe";  // pool key of the first pipe
  static constexpr float kFirstCenter = 2.9f;

  static Handle<PipeSpawner> inst;

  int pipeFinish = 49;  // index of the finish pipe, from the quest level at every placement
  bool loaded = false;  // the pool has filled
  bool firstPipe = true;

  void Spawn() override;
  // Waits frame by frame for the pool, then places the first nine pipes.
  Routine SpawnInit();

 protected:
  void Awake() override;

 private:
  GameObject* TakePipe();
  static void QueueTarget(const GameObject& pipe);
};

}  // namespace tuvari::Rivals
