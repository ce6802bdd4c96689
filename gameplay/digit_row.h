#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/render/sprite.h"

namespace tuvari {

// The shared steps of the score displays: digit objects made from a template
// (an interface image) under a container, and removed again at each redraw.
struct DigitRow {
  // Destroys every shown digit object and forgets them.
  static void Clear(std::vector<Handle<GameObject>>& shown);
  // A copy of the template under the container; with a sprite, its image shows it.
  static GameObject& Add(const ObjectTemplate& digitTemplate, GameObject& container, const SpriteRef* sprite);
  // Decimal digits of the value, left to right (a minus sign is not a digit).
  static std::vector<int> DigitsOf(int value);
};

}  // namespace tuvari
