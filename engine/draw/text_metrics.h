#pragma once
#include <string_view>

namespace tuvari {

// The look of a piece of text: size in local units (the em size), weight, slant.
struct TextStyle {
  float size = 36;
  bool bold = false;
  bool italic = false;

  bool operator==(const TextStyle&) const = default;
};

// Text measures in local units, for layout.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual float Width(std::string_view utf8, const TextStyle& style) = 0;
  // Height above the baseline.
  virtual float Ascent(const TextStyle& style) = 0;
  // Depth below the baseline (positive).
  virtual float Descent(const TextStyle& style) = 0;
};

// Measures without a font: every character half the size wide (the interface
// model's own estimate), ascent 0.8 and descent 0.2 of the size.
class EstimatedMetrics final : public TextMetrics {
 public:
  float Width(std::string_view utf8, const TextStyle& style) override;
  float Ascent(const TextStyle& style) override { return style.size * 0.8f; }
  float Descent(const TextStyle& style) override { return style.size * 0.2f; }
};

}  // namespace tuvari
