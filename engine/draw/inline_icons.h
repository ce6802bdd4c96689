#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace tuvari {

// The sprites an inline "<sprite=N>" shows when the text names none of its
// own: the library's sprite of the index's name (0 feather, 1 gem, 2 helmet,
// 3 energy, 4 points), so real art replaces an icon by registering that name.
const std::vector<std::string>& InlineIconNames();
// Null for an index without an icon.
SpriteRef InlineIcon(int index);
// "<sprite name=...>": the library's sprite of that name.
SpriteRef InlineIcon(std::string_view name);

}  // namespace tuvari
