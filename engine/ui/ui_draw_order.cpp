/*
 * Decides which canvases and graphics are drawn, and in what order. CanvasesInDrawOrder sorts the
 * active sorting roots by mode, sorting order and place; GraphicsInDrawOrder walks one root's
 * objects depth first. A nested sorting root is left out of that walk because it has its own place
 * among the canvases.
 */
#include "engine/ui/ui_draw_order.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_registry.h"

namespace tuvari {
namespace {
int ModeRank(Canvas& canvas) { return canvas.GetEffectiveRenderMode() == CanvasRenderMode::ScreenSpaceCamera ? 0 : 1; }

// Orders objects as a walk of the scenes does: the active scene first, then
// sibling positions from the root down.
std::vector<int> HierarchyPlace(Engine& engine, const GameObject& object) {
  std::vector<int> place;
  for (const GameObject* o = &object; o; o = o->GetParent()) place.push_back(o->GetTransform().GetSiblingIndex());
  // Collected from the object upwards, so the scene goes in last and comes first after the
  // reversal: the third child of the second root in the active scene gives {0, 1, 2}.
  place.push_back(object.GetScene() == &engine.Scenes().GetActiveScene() ? 0 : 1);
  std::reverse(place.begin(), place.end());
  return place;
}

void CollectGraphics(GameObject& object, const Canvas& root, std::vector<Graphic*>& out) {
  if (!object.IsAlive() || !object.ActiveSelf()) return;
  // The start canvas is a sorting root itself, so without the check against root the walk would
  // end at once.
  if (auto* nested = object.GetComponent<Canvas>(); nested && nested != &root && nested->IsSortingRoot()) return;
  for (Graphic* g : object.GetComponents<Graphic>())
    if (g->IsEnabled()) out.push_back(g);
  for (const auto& child : object.Children()) CollectGraphics(*child, root, out);
}
}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder(Engine& engine) {
  struct Entry {
    Canvas* canvas;
    int mode;
    std::vector<int> place;
  };
  std::vector<Entry> entries;
  for (Canvas* c : UiRegistry<Canvas>::Of(engine))
    if (c->IsActiveAndEnabled() && c->IsSortingRoot()) entries.push_back({c, ModeRank(*c), HierarchyPlace(engine, c->GetGameObject())});
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.mode != b.mode) return a.mode < b.mode;
    if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
    // Compared element by element; a parent's place is a prefix of its child's, so the parent
    // sorts first.
    return a.place < b.place;
  });
  std::vector<Canvas*> canvases;
  for (const Entry& e : entries) canvases.push_back(e.canvas);
  return canvases;
}

std::vector<Graphic*> GraphicsInDrawOrder(Canvas& canvas) {
  std::vector<Graphic*> out;
  CollectGraphics(canvas.GetGameObject(), canvas, out);
  return out;
}

}  // namespace tuvari
