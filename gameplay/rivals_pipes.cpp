/*
 * Sets up one Rivals pipe pair for its course index and asks the spawner for the next pair when
 * the base class calls SpawnNext.
 */
#include "gameplay/rivals_pipes.h"

#include "engine/core/game_object.h"
#include "engine/platform/random.h"
#include "gameplay/rivals_pipe_spawner.h"
#include "player/config.h"

namespace tuvari::Rivals {
namespace {

void Show(const Handle<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

float Pipes::HalfOffset() { return Config::_PipeGapVert + kHalfOffsetExtra; }

void Pipes::Setup(int id, float center, bool /*gold*/) {
  const bool singleHalf = id < kSingleHalfPipes;
  if (singleHalf && id >= 1) center = Random::Range(-kSingleHalfCenterRange, kSingleHalfCenterRange);
  PlaceHalves(id, center, HalfOffset());
  if (singleHalf) {
    // From up = false, ids 0 to 4 hide top, top, bottom, top, bottom. Five flips leave up true, so
    // the next race starts the alternation the other way round.
    Show(up || id == 0 ? _PipeTop : _PipeBottom, false);
    up = !up;
  }
  Show(_Feather, !singleHalf);
}

float Pipes::SlideSpeed() const { return Config::_Speed; }

void Pipes::SpawnNext() {
  if (PipeSpawner* spawner = PipeSpawner::inst.Get()) spawner->Spawn();
}

}  // namespace tuvari::Rivals
