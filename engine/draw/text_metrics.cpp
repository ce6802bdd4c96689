#include "engine/draw/text_metrics.h"

namespace tuvari {

int CodePointCount(std::string_view utf8) {
  int count = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

float EstimatedMetrics::Width(std::string_view utf8, const TextStyle& style) {
  return static_cast<float>(CodePointCount(utf8)) * style.size * 0.5f;
}

}  // namespace tuvari
