#pragma once
#include <vector>

namespace tuvari {

class Canvas;
class Engine;
class Graphic;

// The active sorting roots (root canvases and nested canvases that override
// sorting), back to front: camera canvases before overlay canvases, then by
// sorting order, then in hierarchy order.
std::vector<Canvas*> CanvasesInDrawOrder(Engine& engine);
// The enabled graphics of one sorting root, back to front (hierarchy order:
// a parent before its children, earlier siblings first), without those of
// nested sorting roots.
std::vector<Graphic*> GraphicsInDrawOrder(Canvas& canvas);

}  // namespace tuvari
