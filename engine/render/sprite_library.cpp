#include "engine/render/sprite_library.h"

#include <algorithm>
#include <map>

namespace tuvari {
namespace {

using Table = std::map<std::string, SpriteRef, std::less<>>;

Table& Placeholders() {
  static Table table = [] {
    Table t;
    for (const Sprite& s : PlaceholderSprites()) t.emplace(s.name, std::make_shared<const Sprite>(s));
    return t;
  }();
  return table;
}

Table& Registered() {
  static Table table;
  return table;
}

SpriteRef Lookup(const Table& table, std::string_view name) {
  auto it = table.find(name);
  return it == table.end() ? nullptr : it->second;
}

}  // namespace

SpriteRef SpriteLibrary::Get(std::string_view name) {
  if (SpriteRef art = Lookup(Registered(), name)) return art;
  return Lookup(Placeholders(), name);
}

bool SpriteLibrary::Has(std::string_view name) { return Get(name) != nullptr; }

void SpriteLibrary::Register(Sprite sprite) {
  std::string name = sprite.name;
  Registered()[std::move(name)] = std::make_shared<const Sprite>(std::move(sprite));
}

void SpriteLibrary::ResetToPlaceholders() { Registered().clear(); }

std::vector<std::string> SpriteLibrary::Names() {
  std::vector<std::string> names;
  for (const auto& [name, sprite] : Placeholders()) names.push_back(name);
  for (const auto& [name, sprite] : Registered())
    if (!Placeholders().count(name)) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

SpriteRef SpriteLibrary::Digit(int digit) {
  if (digit < 0 || digit > 9) return nullptr;
  return Get("digit_" + std::to_string(digit));
}

}  // namespace tuvari
