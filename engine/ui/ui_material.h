#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/vector2.h"

namespace tuvari {

// A named look for an interface graphic (a desaturated icon, a shine sweep, a
// font colour) with the float parameters and texture offset the renderer
// reads. Shared between graphics unless one takes its own copy.
struct UiMaterial {
  std::string name;
  std::map<std::string, float, std::less<>> floats;
  Vector2 textureOffset;

  float GetFloat(const std::string& key, float fallback = 0) const {
    auto it = floats.find(key);
    return it == floats.end() ? fallback : it->second;
  }
  void SetFloat(const std::string& key, float value) { floats[key] = value; }
};

using UiMaterialRef = std::shared_ptr<UiMaterial>;

}  // namespace tuvari
