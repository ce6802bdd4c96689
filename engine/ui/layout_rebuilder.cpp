#include "engine/ui/layout_rebuilder.h"

#include <vector>

#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace tuvari {
namespace {
void CollectPreOrder(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (const auto& child : object.Children())
    if (child->IsAlive() && child->ActiveSelf()) CollectPreOrder(*child, out);
}

template <class T>
std::vector<T*> EnabledOf(const GameObject& object) {
  std::vector<T*> out;
  for (const auto& component : object.Components())
    if (component->IsAlive() && component->IsEnabled())
      if (auto* t = dynamic_cast<T*>(component.get())) out.push_back(t);
  return out;
}

std::vector<double> InputsOf(ILayoutController& controller, Axis axis) {
  std::vector<double> inputs;
  controller.AppendLayoutInputs(axis, inputs);
  return inputs;
}

void RunController(ILayoutController& controller, Axis axis, bool force) {
  auto& applied = controller.appliedInputs[static_cast<int>(axis)];
  if (!force && !applied.empty() && InputsOf(controller, axis) == applied) return;
  if (axis == Axis::Horizontal) controller.SetLayoutHorizontal();
  else controller.SetLayoutVertical();
  // Stored after applying, so the next pass sees its own result as unchanged.
  applied = InputsOf(controller, axis);
}

void RebuildAxis(const std::vector<GameObject*>& objects, Axis axis, bool force) {
  for (auto it = objects.rbegin(); it != objects.rend(); ++it)
    for (ILayoutElement* element : EnabledOf<ILayoutElement>(**it)) {
      if (axis == Axis::Horizontal) element->CalculateLayoutInputHorizontal();
      else element->CalculateLayoutInputVertical();
    }
  for (GameObject* object : objects) {
    std::vector<ILayoutController*> controllers = EnabledOf<ILayoutController>(*object);
    for (ILayoutController* c : controllers)
      if (c->ControlsOwnSize()) RunController(*c, axis, force);
    for (ILayoutController* c : controllers)
      if (!c->ControlsOwnSize()) RunController(*c, axis, force);
  }
}

void Rebuild(RectTransform& root, bool force) {
  std::vector<GameObject*> objects;
  CollectPreOrder(root.GetGameObject(), objects);
  RebuildAxis(objects, Axis::Horizontal, force);
  RebuildAxis(objects, Axis::Vertical, force);
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(root, true); }
void LayoutRebuilder::RebuildChanged(RectTransform& root) { Rebuild(root, false); }

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  for (GameObject* o = &rect.GetGameObject(); o; o = o->GetParent())
    for (ILayoutController* c : EnabledOf<ILayoutController>(*o)) {
      c->appliedInputs[0].clear();
      c->appliedInputs[1].clear();
    }
}

}  // namespace tuvari
