/*
 * Places classic pairs at a fixed x step with randomly walked centres, and puts the scene's finish
 * pipe at the finish index unless the player holds the top rank. Awake sets the instance through
 * which OGPipes asks for each next pair.
 */
#include "gameplay/og_pipe_spawner.h"

#include "gameplay/og_pipes.h"
#include "player/app.h"
#include "player/config.h"
#include "player/player_profile.h"

namespace tuvari {

Handle<OGPipeSpawner> OGPipeSpawner::inst;

void OGPipeSpawner::Awake() {
  inst = this;
  finishLine = kFinishLine;
  PipeSpawnerBase::Awake();
}

bool OGPipeSpawner::PlayerHoldsTopRank() {
  const PlayerProfile* profile = App::m_PlayerProfile.get();
  return profile && profile->_CurrentRank == Enums::Rank::Hacker1;
}

void OGPipeSpawner::Spawn() {
  using R = Config::RealOG;
  const bool endless = PlayerHoldsTopRank();
  // Index 5000 still passes, to place the finish pipe; 5001 returns.
  if (!endless && spawnIndex > finishLine) return;
  GameObject* pair = TakePooledPair();
  // At the finish index the pooled pair stays in the pool; the finish pipe is never cleared.
  if (!endless && spawnIndex == finishLine) pair = _FinishPipe.Get();
  if (!pair) return;
  PlaceAlong(*pair, R::_PipeGap);
  const float center = NextCenter(R::_MinVertChange, R::_MaxVertChange, R::_MinPipeCenter, R::_MaxPipeCenter);
  previousGap = center;
  if (OGPipes* pipes = pair->GetComponent<OGPipes>()) pipes->Setup(spawnIndex, center);
  FinishPlacement(*pair);
}

}  // namespace tuvari
