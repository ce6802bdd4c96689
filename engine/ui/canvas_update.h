#pragma once

namespace tuvari {

class Engine;

// Brings the interface of the engine up to date: sizes and places every
// active root canvas for the screen (its elements follow at once), then lays
// out what changed. Elements write their placement into their Transforms as
// they change and whenever their geometry is asked for. The UI event system
// runs it before it handles pointer input and again at the render stage.
void UpdateCanvases(Engine& engine);

}  // namespace tuvari
