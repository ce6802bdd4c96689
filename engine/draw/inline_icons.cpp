/*
 * Finds inline icons in the sprite library by name; an index goes through a fixed table first, so
 * the table's order decides which icon a number shows.
 */
#include "engine/draw/inline_icons.h"

#include "engine/render/sprite_library.h"

namespace tuvari {

const std::vector<std::string>& InlineIconNames() {
  static const std::vector<std::string> names = {"icon_feather", "icon_gem", "icon_helmet", "icon_energy",
                                                 "icon_points"};
  return names;
}

SpriteRef InlineIcon(int index) {
  const auto& names = InlineIconNames();
  // The sign is tested before the cast, which would turn -1 into a huge size.
  if (index < 0 || static_cast<size_t>(index) >= names.size()) return nullptr;
  return SpriteLibrary::Get(names[static_cast<size_t>(index)]);
}

SpriteRef InlineIcon(std::string_view name) { return SpriteLibrary::Get(name); }

}  // namespace tuvari
