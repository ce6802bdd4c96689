#include "engine/ui/ui_draw_order.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace tuvari {
namespace {
int ModeRank(Canvas& canvas) { return canvas.GetEffectiveRenderMode() == CanvasRenderMode::ScreenSpaceCamera ? 0 : 1; }

void CollectGraphics(GameObject& object, const Canvas& root, std::vector<Graphic*>& out) {
  if (!object.IsAlive() || !object.ActiveSelf()) return;
  if (auto* nested = object.GetComponent<Canvas>(); nested && nested != &root && nested->IsSortingRoot()) return;
  for (Graphic* g : object.GetComponents<Graphic>())
    if (g->IsEnabled()) out.push_back(g);
  for (const auto& child : object.Children()) CollectGraphics(*child, root, out);
}
}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder(Engine& engine) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : engine.FindObjectsOfType<Canvas>())
    if (c->IsActiveAndEnabled() && c->IsSortingRoot()) canvases.push_back(c);
  std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
    const int ra = ModeRank(*a), rb = ModeRank(*b);
    return ra != rb ? ra < rb : a->sortingOrder < b->sortingOrder;
  });
  return canvases;
}

std::vector<Graphic*> GraphicsInDrawOrder(Canvas& canvas) {
  std::vector<Graphic*> out;
  CollectGraphics(canvas.GetGameObject(), canvas, out);
  return out;
}

}  // namespace tuvari
