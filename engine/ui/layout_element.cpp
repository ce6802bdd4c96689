/*
 * Answers size questions about an object by polling its ILayoutElement components and settling on
 * one value. The LayoutUtility size queries go through Property, which takes its elements from
 * ForEachElement: from the active cache when that knows the object, otherwise from a scan of the
 * components. A LayoutElementCache::Scope switches the cache on for as long as it lives.
 */
#include "engine/ui/layout_element.h"

#include <algorithm>
#include <climits>

namespace tuvari {
namespace {
using Getter = float (ILayoutElement::*)() const;
// Shared by the size queries in this file; null when no scope is alive.
const LayoutElementCache* activeCache = nullptr;

template <class Fn>
void ForEachElement(const GameObject& object, Fn&& visit) {
  if (activeCache)
    if (const auto* cached = activeCache->Find(object)) {
      // Cached elements are visited as they were stored, without the alive and enabled tests of
      // the scan below.
      for (const ILayoutElement* element : *cached) visit(*element);
      return;
    }
  for (const auto& component : object.Components())
    if (component->IsAlive() && component->IsEnabled())
      if (auto* element = dynamic_cast<const ILayoutElement*>(component.get())) visit(*element);
}

// The highest priority with a non-negative value wins, and ties take the larger value. Values 50
// and 80 at priority 0 give 80, but adding 30 at priority 1 gives 30. If no element has an
// opinion, the fallback is returned.
float Property(const GameObject& object, Getter getter, float fallback) {
  float best = fallback;
  int bestPriority = INT_MIN;
  ForEachElement(object, [&](const ILayoutElement& element) {
    const float value = (element.*getter)();
    if (value < 0) return;
    const int priority = element.GetLayoutPriority();
    if (priority > bestPriority) {
      best = value;
      bestPriority = priority;
    } else if (priority == bestPriority) {
      best = std::max(best, value);
    }
  });
  return best;
}
}  // namespace

const std::vector<ILayoutElement*>* LayoutElementCache::Find(const GameObject& object) const {
  auto it = elements_.find(&object);
  return it == elements_.end() ? nullptr : &it->second;
}

// The previous cache is saved and put back, so scopes can nest if they end in reverse order. The
// address is kept, so the cache must outlive the scope.
LayoutElementCache::Scope::Scope(const LayoutElementCache& cache) : saved_(activeCache) { activeCache = &cache; }
LayoutElementCache::Scope::~Scope() { activeCache = saved_; }

float LayoutUtility::GetMinSize(const GameObject& object, Axis axis) {
  return Property(object, axis == Axis::Horizontal ? &ILayoutElement::GetMinWidth : &ILayoutElement::GetMinHeight, 0);
}

float LayoutUtility::GetPreferredSize(const GameObject& object, Axis axis) {
  const Getter preferred = axis == Axis::Horizontal ? &ILayoutElement::GetPreferredWidth : &ILayoutElement::GetPreferredHeight;
  // A minimum of 60 with a preferred size of 40 gives 60.
  return std::max(GetMinSize(object, axis), Property(object, preferred, 0));
}

float LayoutUtility::GetFlexibleSize(const GameObject& object, Axis axis) {
  return Property(object, axis == Axis::Horizontal ? &ILayoutElement::GetFlexibleWidth : &ILayoutElement::GetFlexibleHeight, 0);
}

bool LayoutUtility::IgnoresLayout(const GameObject& object) {
  // One enabled element with the flag is enough; priorities play no part here.
  for (LayoutElement* element : object.GetComponents<LayoutElement>())
    if (element->IsEnabled() && element->ignoreLayout) return true;
  return false;
}

}  // namespace tuvari
