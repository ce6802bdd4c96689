/*
 * Gathers objects into a Pass and runs their layout parts over it, the whole horizontal axis
 * before the vertical. A forced rebuild takes a subtree and runs every enabled controller in it;
 * the per-update rebuild starts from the registered groups and fitters and skips controllers whose
 * inputs match the last run. The link between runs is appliedInputs, kept per axis on each
 * controller: RunController fills it and MarkLayoutForRebuild empties it.
 */
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_registry.h"

namespace tuvari {
namespace {
// Keeps component order. One component can turn up in both the element and the controller list, as
// a LayoutGroup implements both interfaces.
template <class T>
std::vector<T*> EnabledOf(const GameObject& object) {
  std::vector<T*> out;
  for (const auto& component : object.Components())
    if (component->IsAlive() && component->IsEnabled())
      if (auto* t = dynamic_cast<T*>(component.get())) out.push_back(t);
  return out;
}

int Depth(const GameObject& object) {
  int depth = 0;
  for (const GameObject* o = object.GetParent(); o; o = o->GetParent()) ++depth;
  return depth;
}

// The objects one rebuild visits, with their layout parts looked up once.
struct Pass {
  std::vector<GameObject*> elementOrder;     // children before parents
  std::vector<GameObject*> controllerOrder;  // parents before children
  std::vector<std::vector<ILayoutController*>> controllers;  // per controllerOrder entry
  LayoutElementCache cache;

  void AddElements(GameObject& object) { cache.Set(object, EnabledOf<ILayoutElement>(object)); }
};

std::vector<double> InputsOf(ILayoutController& controller, Axis axis) {
  std::vector<double> inputs;
  controller.AppendLayoutInputs(axis, inputs);
  return inputs;
}

// An empty record means the controller has not run or was marked, so it runs even without force.
// The inputs include the object's own size, so a resize by a parent earlier in the pass is noticed
// here.
void RunController(ILayoutController& controller, Axis axis, bool force) {
  auto& applied = controller.appliedInputs[static_cast<int>(axis)];
  if (!force && !applied.empty() && InputsOf(controller, axis) == applied) return;
  if (axis == Axis::Horizontal) controller.SetLayoutHorizontal();
  else controller.SetLayoutVertical();
  // Stored after applying, so the next pass sees its own result as unchanged.
  applied = InputsOf(controller, axis);
}

// Inputs go bottom up because a parent's totals are built from its children's; controllers go top
// down because a child group divides the size its parent has just given it. Finishing the
// horizontal axis first lets vertical inputs depend on the new widths.
void Run(Pass& pass, bool force) {
  LayoutElementCache::Scope scope(pass.cache);
  for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    for (GameObject* object : pass.elementOrder)
      for (ILayoutElement* element : *pass.cache.Find(*object)) {
        if (axis == Axis::Horizontal) element->CalculateLayoutInputHorizontal();
        else element->CalculateLayoutInputVertical();
      }
    // Controllers that set their own object's size go first, so the groups on that object divide
    // the final size.
    for (const auto& controllers : pass.controllers) {
      for (ILayoutController* c : controllers)
        if (c->ControlsOwnSize()) RunController(*c, axis, force);
      for (ILayoutController* c : controllers)
        if (!c->ControlsOwnSize()) RunController(*c, axis, force);
    }
  }
}

void CollectPreOrder(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (const auto& child : object.Children())
    if (child->IsAlive() && child->ActiveSelf()) CollectPreOrder(*child, out);
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  Pass pass;
  CollectPreOrder(root.GetGameObject(), pass.controllerOrder);
  // Reversed pre-order puts children before parents: A(B(C), D) is collected as A B C D and
  // measured as D C B A.
  pass.elementOrder.assign(pass.controllerOrder.rbegin(), pass.controllerOrder.rend());
  for (GameObject* object : pass.controllerOrder) {
    pass.AddElements(*object);
    pass.controllers.push_back(EnabledOf<ILayoutController>(*object));
  }
  Run(pass, true);
}

// Only the objects that carry controllers, and the children their groups
// read, take part: the rest of the interface is not walked.
void LayoutRebuilder::RebuildChanged(Engine& engine) {
  std::vector<GameObject*> owners;
  for (LayoutGroup* g : UiRegistry<LayoutGroup>::Of(engine)) owners.push_back(&g->GetGameObject());
  for (ContentSizeFitter* f : UiRegistry<ContentSizeFitter>::Of(engine)) owners.push_back(&f->GetGameObject());
  if (owners.empty()) return;
  std::vector<std::pair<int, GameObject*>> byDepth;
  for (GameObject* o : owners) byDepth.emplace_back(Depth(*o), o);
  // Sorting by depth, then pointer, puts parents first and makes duplicates adjacent. An object
  // with both a group and a fitter is listed twice, and unique needs the two side by side to drop
  // one.
  std::sort(byDepth.begin(), byDepth.end());
  byDepth.erase(std::unique(byDepth.begin(), byDepth.end()), byDepth.end());

  Pass pass;
  std::vector<std::pair<int, GameObject*>> elements = byDepth;
  for (const auto& [depth, object] : byDepth) {
    pass.controllerOrder.push_back(object);
    pass.controllers.push_back(EnabledOf<ILayoutController>(*object));
    for (const auto& child : object->Children())
      if (child->IsAlive() && child->ActiveSelf()) elements.emplace_back(depth + 1, child.get());
  }
  std::sort(elements.begin(), elements.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [depth, object] : elements) {
    // A child that is itself an owner appears twice, at the same depth; the cache entry from the
    // first visit keeps it from being measured again.
    if (pass.cache.Find(*object)) continue;
    pass.elementOrder.push_back(object);
    pass.AddElements(*object);
  }
  Run(pass, false);
}

// Walks up to the top because a changed child can alter the totals of every group above it. An
// empty record is what RunController takes as a reason to run.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  for (GameObject* o = &rect.GetGameObject(); o; o = o->GetParent())
    for (ILayoutController* c : EnabledOf<ILayoutController>(*o)) {
      c->appliedInputs[0].clear();
      c->appliedInputs[1].clear();
    }
}

}  // namespace tuvari
