#pragma once
#include <vector>

#include "engine/physics/contact_tracker.h"

class b2World;

namespace tuvari {

class LayerFilter;

// Every collider pair touching in the world now: the physics engine's own
// contacts (at least one dynamic body), plus the trigger overlaps of kinematic
// bodies that ask for them with static and kinematic colliders, which the
// physics engine never pairs. Layer filtering applies to both.
std::vector<TouchingPair> ScanTouching(b2World& world, const LayerFilter& filter);

}  // namespace tuvari
