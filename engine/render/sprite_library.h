#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace tuvari {

// Every sprite by name. Until real art is registered each name resolves to a
// generated placeholder (placeholder_sprites.cpp holds the one table of them);
// registering a sprite under a name replaces the placeholder for every later
// lookup. The same name always gives the same shared sprite.
class SpriteLibrary {
 public:
  // Registered art first, then the placeholder; null for an unknown name.
  static SpriteRef Get(std::string_view name);
  static bool Has(std::string_view name);
  // Replaces (or adds) the sprite of `sprite.name`.
  static void Register(Sprite sprite);
  // Drops registered art: every name resolves to its placeholder again.
  static void ResetToPlaceholders();
  // Every known name, sorted.
  static std::vector<std::string> Names();
  // The digit sprites "digit_0" .. "digit_9"; null outside 0..9.
  static SpriteRef Digit(int digit);
};

// The generated placeholder definitions (name, size, pivot, shape, colour).
const std::vector<Sprite>& PlaceholderSprites();

}  // namespace tuvari
