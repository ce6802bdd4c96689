#pragma once
#include "engine/core/handle.h"
#include "gameplay/pipe_spawner_base.h"

namespace tuvari {

// The classic spawner: pooled pairs up to the finish pipe at index 5000, or
// without end for a player at the top rank.
class OGPipeSpawner : public PipeSpawnerBase {
 public:
  static constexpr int kFinishLine = 5000;

  static Handle<OGPipeSpawner> inst;
  int finishLine = kFinishLine;

  void Spawn() override;

 protected:
  void Awake() override;

 private:
  static bool PlayerHoldsTopRank();
};

}  // namespace tuvari
