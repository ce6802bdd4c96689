#pragma once
#include "engine/core/handle.h"
#include "gameplay/pipe_spawner_base.h"

namespace tuvari {

class MenuAI;

// The endless row of the home demo flight: pooled quest pairs at the quest
// x step, their opening centres a walk kept between 5.5 and 9.1, each centre
// queued as a target for the demo bird.
class PipeSpawnerMenu : public PipeSpawnerBase {
 public:
  static constexpr float kMinCenter = 5.5f;
  static constexpr float kMaxCenter = 9.1f;

  static Handle<PipeSpawnerMenu> inst;
  Handle<MenuAI> _MenuAI;

  void Spawn() override;

 protected:
  void Awake() override;
};

}  // namespace tuvari
