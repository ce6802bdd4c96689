/*
 * Reads and writes a material's named floats, searching by string_view and building a key string
 * only when a property is first set.
 */
#include "engine/render/material.h"

namespace tuvari {

float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
  auto it = floats_.find(property);
  if (it == floats_.end())
    floats_.emplace(std::string(property), value);
  else
    it->second = value;
}

}  // namespace tuvari
