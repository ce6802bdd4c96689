/*
 * Fills a quest level with pooled pairs and then its finish pipe, taking the x steps from the
 * progression values. Pipes calls Spawn again for each pair that ends its slide, so the row grows
 * until the finish is placed.
 */
#include "gameplay/original_pipe_spawner.h"

#include "gameplay/original_pipes.h"
#include "player/config.h"
#include "player/game_constants.h"

namespace tuvari::Original {
namespace {

using Progression = GameConstants::QuestModeProgressionControl;
using Quest = GameConstants::QuestMode;

}  // namespace

Handle<PipeSpawner> PipeSpawner::inst;

void PipeSpawner::Awake() {
  inst = this;
  PipeSpawnerBase::Awake();
}

bool PipeSpawner::IsBossPlacement(int index) {
  // With 20 pipes this holds from index 18 on, which includes the finish pipe at 20.
  return Quest::currentLevel == Progression::lastWorldLevel && index >= Quest::CurrentLevelPipes() - 2;
}

float PipeSpawner::StepBefore(int index) {
  if (IsBossPlacement(index)) return Progression::horzGap - Progression::bossLevelDeltaX;
  return Progression::horzGap - Progression::RandomXDelta();
}

void PipeSpawner::Spawn() {
  using O = Config::OG;
  const int pipes = Quest::CurrentLevelPipes();
  if (spawnIndex > pipes || Quest::currentLevelCompleted || finishPipeSpawned) return;
  GameObject* pair = TakePooledPair();
  if (spawnIndex == pipes) {
    pair = _FinishPipe.Get();
    // Set even when the finish handle is empty, so later calls return early.
    finishPipeSpawned = true;
  }
  if (!pair) return;
  PlaceAlong(*pair, StepBefore(spawnIndex));
  const float center = NextCenter(O::_MinVertChange, O::_MaxVertChange, O::_MinPipeCenter, O::_MaxPipeCenter);
  previousGap = center;
  if (Pipes* quest = pair->GetComponent<Pipes>()) quest->Setup(spawnIndex, center);
  FinishPlacement(*pair);
}

}  // namespace tuvari::Original
