/*
 * Maps a layer name to its number by an exact, case-sensitive table search; "UI" gives 5, "ui"
 * gives -1.
 */
#include "engine/core/layers.h"

#include <array>
#include <utility>

namespace tuvari {

int Layers::NameToLayer(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, int>, 5> kNamed{{
      {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5},
  }};
  for (const auto& [layerName, layer] : kNamed)
    if (layerName == name) return layer;
  return -1;
}

}  // namespace tuvari
