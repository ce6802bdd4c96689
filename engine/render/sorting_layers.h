#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tuvari {

// The named sorting layers, back to front. "Default" always exists; a renderer
// on an unknown layer sorts as "Default".
class SortingLayers {
 public:
  // Index back to front; the index of "Default" for an unknown name.
  static int IndexOf(std::string_view name);
  static bool Exists(std::string_view name);
  // Replaces the list (adding "Default" at the front when missing).
  static void Define(std::vector<std::string> backToFront);
  static const std::vector<std::string>& Names();
};

}  // namespace tuvari
