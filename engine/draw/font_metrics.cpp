/*
 * Measures text with SDL_ttf at the size in whole pixels, then divides by the scale to answer in
 * local units. Each measure asks the font library for its font again, and turns to the estimate
 * when it gets none.
 */
#include "engine/draw/font_metrics.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/draw/font_library.h"

namespace tuvari {

// The measures divide by the scale, so zero, a negative or a NaN becomes 1.
FontMetrics::FontMetrics(FontLibrary& fonts, float pixelsPerUnit)
    : fonts_(fonts), pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 1) {}

int FontMetrics::PixelSize(const TextStyle& style) const {
  // Size 14 at scale 1.5 gives 21 pixels; 0.2 at scale 1 rounds to 0 and is raised to 1.
  return std::max(1, static_cast<int>(std::lround(style.size * pixelsPerUnit_)));
}

float FontMetrics::Width(std::string_view utf8, const TextStyle& style) {
  TTF_Font* font = fonts_.Get(PixelSize(style), style.bold, style.italic);
  if (!font) return estimate_.Width(utf8, style);
  int w = 0, h = 0;
  // A string_view need not end in a null, which TTF_SizeUTF8 relies on.
  const std::string text(utf8);
  if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return estimate_.Width(utf8, style);
  return static_cast<float>(w) / pixelsPerUnit_;
}

float FontMetrics::Ascent(const TextStyle& style) {
  TTF_Font* font = fonts_.Get(PixelSize(style), style.bold, style.italic);
  return font ? static_cast<float>(TTF_FontAscent(font)) / pixelsPerUnit_ : estimate_.Ascent(style);
}

float FontMetrics::Descent(const TextStyle& style) {
  TTF_Font* font = fonts_.Get(PixelSize(style), style.bold, style.italic);
  // SDL_ttf counts the descent as negative below the baseline; the sign is turned so callers get a
  // positive depth.
  return font ? static_cast<float>(-TTF_FontDescent(font)) / pixelsPerUnit_ : estimate_.Descent(style);
}

}  // namespace tuvari
