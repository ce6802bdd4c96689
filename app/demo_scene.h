#pragma once

namespace tuvari {

class Engine;

// Stands in for the start-up scene until the game's own scenes exist.
void RegisterDemoScene(Engine& engine);

}  // namespace tuvari
