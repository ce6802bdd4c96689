/*
 * Keeps one ordered list of layer names shared by the whole program, so a name's position in it
 * serves as its sort key. The list is built on first use, and Define swaps it whole, which can
 * change the index a name had before.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

namespace tuvari {
namespace {
std::vector<std::string>& Layers() {
  static std::vector<std::string> layers = {"Background", "Default", "Foreground"};
  return layers;
}
}  // namespace

int SortingLayers::IndexOf(std::string_view name) {
  const auto& layers = Layers();
  auto it = std::find(layers.begin(), layers.end(), name);
  // The list starts with "Default" and Define keeps it in, so this second search finds an entry.
  if (it == layers.end()) it = std::find(layers.begin(), layers.end(), "Default");
  return static_cast<int>(it - layers.begin());
}

bool SortingLayers::Exists(std::string_view name) {
  const auto& layers = Layers();
  return std::find(layers.begin(), layers.end(), name) != layers.end();
}

void SortingLayers::Define(std::vector<std::string> backToFront) {
  if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end())
    backToFront.insert(backToFront.begin(), "Default");
  Layers() = std::move(backToFront);
}

const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

}  // namespace tuvari
