/*
 * Collects hits by walking canvases, and the graphics within each, backwards through their draw
 * order, so the list needs no sorting afterwards.
 */
#include "engine/ui/ui_raycaster.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_draw_order.h"

namespace tuvari {

std::vector<UiRaycastResult> UiRaycaster::RaycastAll(Engine& engine, Vector2 screenPoint) {
  std::vector<UiRaycastResult> hits;
  std::vector<Canvas*> canvases = CanvasesInDrawOrder(engine);
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    std::vector<Graphic*> graphics = GraphicsInDrawOrder(**c);
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
      if ((*g)->HitTest(screenPoint)) hits.push_back({*g, *c});
  }
  return hits;
}

GameObject* UiRaycaster::RaycastTopmost(Engine& engine, Vector2 screenPoint) {
  // Tests every graphic and then takes the front entry, so this costs as much as RaycastAll.
  std::vector<UiRaycastResult> hits = RaycastAll(engine, screenPoint);
  return hits.empty() ? nullptr : &hits.front().graphic->GetGameObject();
}

}  // namespace tuvari
