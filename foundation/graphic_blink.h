#pragma once
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace tuvari {

class Graphic;

// Switches the graphic off and on again, one change every `interval` seconds
// of game time, for as long as the routine runs.
Routine BlinkGraphic(Handle<Graphic> graphic, float interval);

}  // namespace tuvari
