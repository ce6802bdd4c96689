#pragma once

namespace tuvari {

class Engine;

// Brings every active root canvas of the engine up to date: sizes and places
// it for the screen, writes every rect transform's placement, then lays out
// what changed. The UI event system runs it before it handles pointer input
// and again before the render stage.
void UpdateCanvases(Engine& engine);

}  // namespace tuvari
