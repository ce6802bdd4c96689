#pragma once
#include <functional>
#include <string>

namespace tuvari {

class GameObject;

// A named builder of an object tree (what an editor calls a prefab).
// Instantiating it creates a root named like the template, runs the builder on
// it, and wakes the whole tree once the builder returns.
struct ObjectTemplate {
  std::string name;
  std::function<void(GameObject& root)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace tuvari
