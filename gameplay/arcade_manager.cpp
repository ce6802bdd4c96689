#include "gameplay/arcade_manager.h"

#include "gameplay/service_root_scenes.h"

namespace tuvari {

void ArcadeManager::LoadRivals() { LoadThroughServiceRoot(kRivalsScene, {}, "ArcadeManager"); }

}  // namespace tuvari
