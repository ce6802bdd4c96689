#pragma once
#include "engine/core/handle.h"
#include "gameplay/pipe_spawner_base.h"

namespace tuvari::Original {

// The quest spawner: the current level's pipe count N of pooled pairs (indices
// 0 to N - 1) with steps and openings from the difficulty curve, then the
// finish pipe at N; the boss level brings its last three placements closer
// and narrower.
class PipeSpawner : public PipeSpawnerBase {
 public:
  static Handle<PipeSpawner> inst;
  bool finishPipeSpawned = false;

  void Spawn() override;
  // True for the indices N - 2, N - 1 and N of the boss level.
  static bool IsBossPlacement(int index);
  // The x step before the placement with this index.
  static float StepBefore(int index);

 protected:
  void Awake() override;
};

}  // namespace tuvari::Original
