#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/vector2.h"

namespace tuvari {

// A shader's settings as the game sees them: named floats ("_ShineLocation"),
// a colour and a texture offset. Renderers share one material unless they take
// their own copy (Clone, SpriteRenderer::GetMaterial).
class Material {
 public:
  explicit Material(std::string name = "Sprite") : name_(std::move(name)) {}

  const std::string& GetName() const { return name_; }
  // 0 when the property was never set.
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  bool HasFloat(std::string_view property) const { return floats_.find(property) != floats_.end(); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Texture offset in texture units (scrolling backgrounds).
  Vector2 GetTextureOffset() const { return textureOffset_; }
  void SetTextureOffset(Vector2 offset) { textureOffset_ = offset; }

  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

 private:
  std::string name_;
  std::map<std::string, float, std::less<>> floats_;
  Color color_ = Color::White();
  Vector2 textureOffset_;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace tuvari
