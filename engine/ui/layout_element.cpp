#include "engine/ui/layout_element.h"

#include <algorithm>
#include <climits>

namespace tuvari {
namespace {
using Getter = float (ILayoutElement::*)() const;

float Property(const GameObject& object, Getter getter, float fallback) {
  float best = fallback;
  int bestPriority = INT_MIN;
  for (const auto& component : object.Components()) {
    if (!component->IsAlive() || !component->IsEnabled()) continue;
    auto* element = dynamic_cast<const ILayoutElement*>(component.get());
    if (!element) continue;
    const float value = (element->*getter)();
    if (value < 0) continue;
    const int priority = element->GetLayoutPriority();
    if (priority > bestPriority) {
      best = value;
      bestPriority = priority;
    } else if (priority == bestPriority) {
      best = std::max(best, value);
    }
  }
  return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const GameObject& object, Axis axis) {
  return Property(object, axis == Axis::Horizontal ? &ILayoutElement::GetMinWidth : &ILayoutElement::GetMinHeight, 0);
}

float LayoutUtility::GetPreferredSize(const GameObject& object, Axis axis) {
  const Getter preferred = axis == Axis::Horizontal ? &ILayoutElement::GetPreferredWidth : &ILayoutElement::GetPreferredHeight;
  return std::max(GetMinSize(object, axis), Property(object, preferred, 0));
}

float LayoutUtility::GetFlexibleSize(const GameObject& object, Axis axis) {
  return Property(object, axis == Axis::Horizontal ? &ILayoutElement::GetFlexibleWidth : &ILayoutElement::GetFlexibleHeight, 0);
}

bool LayoutUtility::IgnoresLayout(const GameObject& object) {
  for (LayoutElement* element : object.GetComponents<LayoutElement>())
    if (element->IsEnabled() && element->ignoreLayout) return true;
  return false;
}

}  // namespace tuvari
