#pragma once
#include "engine/draw/text_metrics.h"

namespace tuvari {

class FontLibrary;

// Text measures from the interface font, taken at the pixel size the text is
// drawn at (`pixelsPerUnit` output pixels per local unit) and given back in
// local units; the estimate when the font is unavailable.
class FontMetrics final : public TextMetrics {
 public:
  FontMetrics(FontLibrary& fonts, float pixelsPerUnit);

  float Width(std::string_view utf8, const TextStyle& style) override;
  float Ascent(const TextStyle& style) override;
  float Descent(const TextStyle& style) override;

  // The pixel size a style is drawn at.
  int PixelSize(const TextStyle& style) const;
  float PixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  FontLibrary& fonts_;
  float pixelsPerUnit_;
  EstimatedMetrics estimate_;
};

}  // namespace tuvari
