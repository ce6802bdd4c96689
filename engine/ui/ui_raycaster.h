#pragma once
#include <vector>

#include "engine/core/vector2.h"

namespace tuvari {

class Canvas;
class Engine;
class GameObject;
class Graphic;

struct UiRaycastResult {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
};

// Finds the interface graphics under a screen point (see Graphic::HitTest).
struct UiRaycaster {
  // Every graphic hit, topmost first: the front canvas first, the last drawn first within a canvas.
  static std::vector<UiRaycastResult> RaycastAll(Engine& engine, Vector2 screenPoint);
  // The object of the topmost graphic hit, or null.
  static GameObject* RaycastTopmost(Engine& engine, Vector2 screenPoint);
};

}  // namespace tuvari
