/*
 * Instantiates the first entry of _Modes at start; an empty list makes nothing.
 */
#include "gameplay/arcade_controller.h"

#include "engine/core/engine.h"

namespace tuvari {

void ArcadeController::Start() {
  if (!_Modes.empty() && _Modes.front()) GetEngine().Instantiate(_Modes.front());
}

}  // namespace tuvari
