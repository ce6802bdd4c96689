#pragma once
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/vector2.h"

namespace tuvari {

// One pointer's press, as the interface handlers see it. Positions are screen
// pixels with the origin at the bottom left.
struct PointerEventData {
  // The mouse button (0 primary) for real pointers; negative for presses a
  // script makes on a named object.
  int pointerId = 0;
  int button = 0;
  Vector2 position;
  // Movement since the previous event of this press.
  Vector2 delta;
  Vector2 pressPosition;
  // The object hit at the latest down or up of this press.
  Handle<GameObject> currentTarget;
  // The object that took the press (the first with a down handler, else a click handler).
  Handle<GameObject> pointerPress;
  // The object hit at the press.
  Handle<GameObject> rawPointerPress;
  // The object that takes this press's drags (the first with a drag handler).
  Handle<GameObject> pointerDrag;
  bool dragging = false;
  // Cleared once a drag has taken the press over: no click follows.
  bool eligibleForClick = false;
  // A handler of the potential drag may clear it to drag from the first move.
  bool useDragThreshold = true;
  bool scripted = false;
  bool used = false;

  void Use() { used = true; }
};

}  // namespace tuvari
