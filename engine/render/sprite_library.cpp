/*
 * Answers sprite lookups by forwarding to one shared NamedAssets store, which is built from the
 * placeholder table on first use.
 */
#include "engine/render/sprite_library.h"

#include "engine/core/named_assets.h"

namespace tuvari {
namespace {
NamedAssets<Sprite>& Sprites() {
  static NamedAssets<Sprite> sprites(PlaceholderSprites());
  return sprites;
}
}  // namespace

SpriteRef SpriteLibrary::Get(std::string_view name) { return Sprites().Get(name); }

bool SpriteLibrary::Has(std::string_view name) { return Get(name) != nullptr; }

void SpriteLibrary::Register(Sprite sprite) { Sprites().Register(std::move(sprite)); }

void SpriteLibrary::ResetToPlaceholders() { Sprites().ResetToPlaceholders(); }

std::vector<std::string> SpriteLibrary::Names() { return Sprites().Names(); }

SpriteRef SpriteLibrary::Digit(int digit) {
  // Turns away numbers such as 12 before a name is built, so only the ten single digits are looked
  // up.
  if (digit < 0 || digit > 9) return nullptr;
  return Get("digit_" + std::to_string(digit));
}

}  // namespace tuvari
