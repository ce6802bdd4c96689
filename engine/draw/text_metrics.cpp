/*
 * Estimates width without a font, at half the style's size per code point: three at size 20
 * measure 30.
 */
#include "engine/draw/text_metrics.h"

#include "engine/platform/utf.h"

namespace tuvari {

float EstimatedMetrics::Width(std::string_view utf8, const TextStyle& style) {
  return static_cast<float>(Utf::CodePointCount(utf8)) * style.size * 0.5f;
}

}  // namespace tuvari
