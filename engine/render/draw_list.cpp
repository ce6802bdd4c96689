/*
 * Produces the back-to-front list of sprites for a camera, and the cameras in their own draw
 * order. Collect turns each visible sprite into an Entry of sort keys, sorts the entries and hands
 * back the bare renderers. A sprite under a sorting group competes with the rest of the scene by
 * the group's keys, and with its fellow members by its own.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"

namespace tuvari {
namespace {

struct Entry {
  SpriteRenderer* renderer;
  int layer, order;      // the outermost group's, or the sprite's own
  float unitDepth;       // z of the group (or of the sprite)
  int unitSequence;      // scene order of the group (or of the sprite)
  int innerLayer, innerOrder;
  float depth;
  int sequence;
};

SortingGroup* OutermostGroup(const GameObject& object) {
  SortingGroup* outer = nullptr;
  // The walk starts at the object itself and goes on to the root, so the last enabled group met,
  // the outermost, wins. Disabled groups are passed over.
  for (const GameObject* o = &object; o; o = o->GetParent())
    if (auto* g = o->GetComponent<SortingGroup>(); g && g->IsEnabled()) outer = g;
  return outer;
}

bool DrawsBefore(const Entry& a, const Entry& b) {
  // Farther (larger z) first: the camera looks down +z.
  return std::make_tuple(a.layer, a.order, -a.unitDepth, a.unitSequence, a.innerLayer, a.innerOrder, -a.depth,
                         a.sequence) <
         std::make_tuple(b.layer, b.order, -b.unitDepth, b.unitSequence, b.innerLayer, b.innerOrder, -b.depth,
                         b.sequence);
}

}  // namespace

std::vector<SpriteRenderer*> DrawList::Collect(const Engine& engine, const Camera* camera) {
  std::vector<Entry> entries;
  std::unordered_map<const SortingGroup*, int> groupSequence;
  int sequence = 0;
  engine.VisitObjects(false, [&](GameObject& o) {
    for (SpriteRenderer* r : o.GetComponents<SpriteRenderer>()) {
      // Skipped sprites take no sequence number.
      if (!r->IsDrawn() || (camera && !r->IsVisibleFrom(*camera))) continue;
      const int own = sequence++;
      const int innerLayer = SortingLayers::IndexOf(r->GetSortingLayerName());
      const float depth = o.GetTransform().GetPosition().z;
      // Outside a group the unit keys and the inner keys are the same values.
      Entry e{r, innerLayer, r->GetSortingOrder(), depth, own, innerLayer, r->GetSortingOrder(), depth, own};
      if (SortingGroup* g = OutermostGroup(o)) {
        // emplace leaves an existing number alone, so members numbered 3 and 7 both get 3. Two
        // groups that tie on layer, order and z therefore do not interleave.
        const int groupFirst = groupSequence.emplace(g, own).first->second;
        e.layer = SortingLayers::IndexOf(g->GetSortingLayerName());
        e.order = g->GetSortingOrder();
        e.unitDepth = g->GetTransform().GetPosition().z;
        e.unitSequence = groupFirst;
      }
      entries.push_back(e);
    }
    return true;
  });
  std::stable_sort(entries.begin(), entries.end(), DrawsBefore);
  std::vector<SpriteRenderer*> out;
  out.reserve(entries.size());
  for (const Entry& e : entries) out.push_back(e.renderer);
  return out;
}

std::vector<Camera*> DrawList::Cameras(const Engine& engine) {
  std::vector<Camera*> cameras;
  engine.VisitObjects(false, [&](GameObject& o) {
    for (Camera* c : o.GetComponents<Camera>())
      if (c->IsActiveAndEnabled()) cameras.push_back(c);
    return true;
  });
  // The stable sort keeps cameras of equal depth in visiting order.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->GetDepth() < b->GetDepth(); });
  return cameras;
}

}  // namespace tuvari
