/*
 * Feeds the shared placement and slide with the classic constants, and passes the request for the
 * next pair to the classic spawner.
 */
#include "gameplay/og_pipes.h"

#include "gameplay/og_pipe_spawner.h"
#include "player/config.h"

namespace tuvari {

void OGPipes::Setup(int id, float center) { PlaceHalves(id, center, Config::OG::_PipeGapVert); }

float OGPipes::SlideSpeed() const { return Config::RealOG::_Speed; }

void OGPipes::SpawnNext() {
  if (OGPipeSpawner* spawner = OGPipeSpawner::inst.Get()) spawner->Spawn();
}

}  // namespace tuvari
