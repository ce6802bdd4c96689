#pragma once
#include "engine/ui/pointer_event_data.h"

namespace tuvari {

enum class UiEventKind {
  InitializePotentialDrag, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag, Select, Deselect,
};

// Delivers interface events to the handler interfaces of pointer_handlers.h.
// Handlers that throw are logged; the event goes on to the next handler.
struct ExecuteEvents {
  // Sends the event to every active and enabled handler on the object; true when there was one.
  static bool Execute(GameObject& target, UiEventKind kind, PointerEventData& data);
  // True when the object has an active and enabled handler for the event.
  static bool CanHandle(const GameObject& object, UiEventKind kind);
  // The first object from start up through its parents that handles the event, or null.
  static GameObject* GetEventHandler(GameObject* start, UiEventKind kind);
  // Sends the event to that object and returns it (null when nothing handles it).
  // A handler passes an event on to its parents with ExecuteHierarchy(parent, ...).
  static GameObject* ExecuteHierarchy(GameObject* start, UiEventKind kind, PointerEventData& data);
};

}  // namespace tuvari
