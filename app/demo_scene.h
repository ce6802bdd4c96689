#pragma once

namespace tuvari {

class Engine;

// Stands in for the start-up scene until the game's own scenes exist: a
// camera over a few placeholder sprites and a canvas with texts and a
// "PlayButton" that logs "Play pressed" when clicked.
void RegisterDemoScene(Engine& engine);

}  // namespace tuvari
