/*
 * Routes a UiEventKind to the matching handler interface of an object's components. WithHandler
 * holds the one mapping from kind to interface and method; asking whether a component handles an
 * event and calling the handler both go through it, so the two cannot disagree. GetEventHandler
 * climbs the parents with CanHandle, and ExecuteHierarchy then runs Execute on the object it
 * found.
 */
#include "engine/ui/execute_events.h"

#include <vector>

#include "engine/platform/exception_text.h"
#include "engine/platform/log.h"
#include "engine/ui/pointer_handlers.h"

namespace tuvari {
namespace {
// Interface is deduced from the method pointer, so a case above names just the method. The
// dynamic_cast crosses from Component to an unrelated interface base and gives null when the
// component does not implement it.
template <class Interface, class Fn>
bool Route(Component& c, void (Interface::*method)(PointerEventData&), Fn& fn) {
  auto* handler = dynamic_cast<Interface*>(&c);
  if (handler) fn(*handler, method);
  return handler != nullptr;
}

// Calls fn(handler, method) with the component's handler interface for the
// kind; false when the component does not implement it.
template <class Fn>
bool WithHandler(Component& c, UiEventKind kind, Fn&& fn) {
  switch (kind) {
    case UiEventKind::InitializePotentialDrag:
      return Route(c, &IInitializePotentialDragHandler::OnInitializePotentialDrag, fn);
    case UiEventKind::PointerDown: return Route(c, &IPointerDownHandler::OnPointerDown, fn);
    case UiEventKind::PointerUp: return Route(c, &IPointerUpHandler::OnPointerUp, fn);
    case UiEventKind::PointerClick: return Route(c, &IPointerClickHandler::OnPointerClick, fn);
    case UiEventKind::BeginDrag: return Route(c, &IBeginDragHandler::OnBeginDrag, fn);
    case UiEventKind::Drag: return Route(c, &IDragHandler::OnDrag, fn);
    case UiEventKind::EndDrag: return Route(c, &IEndDragHandler::OnEndDrag, fn);
    case UiEventKind::Select: return Route(c, &ISelectHandler::OnSelect, fn);
    case UiEventKind::Deselect: return Route(c, &IDeselectHandler::OnDeselect, fn);
  }
  return false;
}

// Passes a callback that does nothing, so the interface is looked up without running the handler.
bool Implements(Component& c, UiEventKind kind) {
  return WithHandler(c, kind, [](auto&, auto) {});
}
}  // namespace

bool ExecuteEvents::Execute(GameObject& target, UiEventKind kind, PointerEventData& data) {
  // Handlers may add or remove components: work on handles taken up front.
  std::vector<Handle<Component>> handlers;
  for (const auto& c : target.Components())
    if (c->IsActiveAndEnabled() && Implements(*c, kind)) handlers.emplace_back(c.get());
  bool delivered = false;
  for (const Handle<Component>& h : handlers) {
    Component* c = h.Get();
    // An earlier handler in this loop may have destroyed or disabled this component after the list
    // was taken, so its state is tested again before the call.
    if (!c || !c->IsActiveAndEnabled()) continue;
    try {
      // The call stands left of the ||. With the operands swapped, the first delivery would
      // short-circuit the handlers after it.
      delivered = WithHandler(*c, kind, [&](auto& handler, auto method) { (handler.*method)(data); }) || delivered;
    } catch (...) {
      Log::Exception(DescribeException(std::current_exception()));
      // A handler that throws has still received the event, so it counts as delivered.
      delivered = true;
    }
  }
  return delivered;
}

bool ExecuteEvents::CanHandle(const GameObject& object, UiEventKind kind) {
  for (const auto& c : object.Components())
    if (c->IsActiveAndEnabled() && Implements(*c, kind)) return true;
  return false;
}

GameObject* ExecuteEvents::GetEventHandler(GameObject* start, UiEventKind kind) {
  for (GameObject* o = start; o; o = o->GetParent())
    if (o->IsAlive() && CanHandle(*o, kind)) return o;
  return nullptr;
}

GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* start, UiEventKind kind, PointerEventData& data) {
  GameObject* handler = GetEventHandler(start, kind);
  // The object is returned whatever Execute reports, so the caller learns who was chosen, not
  // whether a handler ran.
  if (handler) Execute(*handler, kind, data);
  return handler;
}

}  // namespace tuvari
