/*
 * Extends the home row without a finish and gives the demo bird its targets. Pipes::SpawnNext
 * calls it when there is no quest spawner.
 */
#include "gameplay/pipe_spawner_menu.h"

#include "engine/core/game_object.h"
#include "foundation/object_pool.h"
#include "gameplay/menu_ai.h"
#include "gameplay/original_pipes.h"
#include "player/config.h"

namespace tuvari {

Handle<PipeSpawnerMenu> PipeSpawnerMenu::inst;

void PipeSpawnerMenu::Awake() {
  inst = this;
  PipeSpawnerBase::Awake();
}

void PipeSpawnerMenu::Spawn() {
  using O = Config::OG;
  ObjectPooling* pool = ObjectPooling::instance.Get();
  // Goes to the pool directly instead of through TakePooledPair, so god mode does not clear the
  // demo pipes.
  GameObject* pair = pool ? pool->GetObject(_Pipes.name, true) : nullptr;
  if (!pair) return;
  PlaceAlong(*pair, O::_PipeGap);
  const float center = NextCenter(O::_MinVertChange, O::_MaxVertChange, kMinCenter, kMaxCenter);
  previousGap = center;
  if (auto* pipes = pair->GetComponent<Original::Pipes>()) pipes->Setup(spawnIndex, center);
  FinishPlacement(*pair);
  if (MenuAI* bird = _MenuAI.Get()) {
    // Read after Setup has moved the pair to its centre height; x is a snapshot, since the pair
    // slides on.
    const Vector3 at = pair->GetTransform().GetPosition();
    bird->yPositions.push_back({at.x, at.y});
  }
}

}  // namespace tuvari
