#pragma once
#include <string_view>

namespace tuvari {

// Names of the object layers (GameObject::SetLayer, 0..31). The built-in
// layers are named: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2,
// "Water" 4 and "UI" 5.
class Layers {
 public:
  // The layer's number; -1 for a name that is no layer.
  static int NameToLayer(std::string_view name);
};

}  // namespace tuvari
