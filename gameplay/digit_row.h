#pragma once
#include <array>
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
  // Clears the shown digits, then one activated copy per decimal digit of the
  // value with sprites[digit]; nothing more for a negative value or without a container or template.
  static void Show(std::vector<Handle<GameObject>>& shown, const ObjectTemplate& digitTemplate, GameObject* container,
                   const std::array<SpriteRef, 10>& sprites, int value);
  // Decimal digits of the value, left to right (a minus sign is not a digit).
  static std::vector<int> DigitsOf(int value);
};

}  // namespace tuvari
