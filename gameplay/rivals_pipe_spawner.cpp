/*
 * Lays the Rivals course pipe by pipe. SpawnInit places the opening pipes once the pool has
 * loaded, and later calls to Spawn, such as those from Pipes::SpawnNext, extend the course until
 * the finish pipe stands. Each placement also feeds the computer birds their next target.
 */
#include "gameplay/rivals_pipe_spawner.h"

#include "foundation/object_pool.h"
#include "gameplay/ai.h"
#include "gameplay/rivals_controller.h"
#include "gameplay/rivals_pipes.h"
#include "player/config.h"
#include "player/game_constants.h"

namespace tuvari::Rivals {

Handle<PipeSpawner> PipeSpawner::inst;

void PipeSpawner::Awake() {
  inst = this;
  ObjectPooling::OnCompletelyLoaded.Add([this] { loaded = true; }, this);
}

Routine PipeSpawner::SpawnInit() {
  // A plain check first: with the pool filled the pipes are placed at once.
  while (!loaded) co_await NextFrame{};
  for (int i = 0; i < kPairsOnStart; ++i) Spawn();
}

GameObject* PipeSpawner::TakePipe() {
  // With pipeFinish 49, index 49 takes the scene's own object, and Spawn turns higher indices
  // away.
  if (spawnIndex == pipeFinish) return _FinishPipe.Get();
  ObjectPooling* pool = ObjectPooling::instance.Get();
  if (!pool) return nullptr;
  return pool->GetObject(firstPipe ? std::string(kFirstPipe) : _Pipes.name, true);
}

void PipeSpawner::Spawn() {
  pipeFinish = GameConstants::QuestMode::CurrentLevelPipes();
  if (spawnIndex > pipeFinish) return;
  GameObject* pipe = TakePipe();
  if (!pipe) return;  // nothing free: the next completed pipe tries again
  PlaceAlong(*pipe, Config::_PipeGap);
  // firstPipe is cleared only after a pipe was obtained, so a failed attempt asks for the first
  // pipe again.
  float center = NextCenter(Config::_MinVertChange, Config::_MaxVertChange, Config::_MinPipeCenter,
                            Config::_MaxPipeCenter);
  if (firstPipe) {
    center = kFirstCenter;
    firstPipe = false;
  }
  // Pipes 1 to 4 draw another centre inside Setup; previousGap keeps the one computed here.
  previousGap = center;
  if (auto* pair = pipe->GetComponent<Pipes>()) pair->Setup(spawnIndex, center, false);
  FinishPlacement(*pipe);
  QueueTarget(*pipe);
}

// Called last in Spawn, so the position read is the final one.
void PipeSpawner::QueueTarget(const GameObject& pipe) {
  RivalsController* race = RivalsController::inst.Get();
  if (!race) return;
  const Vector3 at = pipe.GetTransform().GetPosition();
  for (const Handle<AI>& bird : race->allAI)
    if (AI* present = bird.Get()) present->yPositions.emplace_back(at.x, at.y);
}

}  // namespace tuvari::Rivals
