#include "tests/scenes/text_contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/color_contrast.h"
#include "engine/core/engine.h"
#include "engine/draw/offscreen_capture.h"
#include "engine/ui/text.h"

namespace tuvari::test {
namespace {

// A pixel counts as inside a letter where the letter covers at least this
// share of what its most covered pixel does; the edges blend into the background.
constexpr float kInsideLetter = 0.5f;
// Below this peak difference between the white and the black drawing (sum of
// three channels, 0..765) a text's letters are not drawn where it was looked for.
constexpr int kDrawn = 24;
// The share of a text's letter pixels that must read at least as well as the reported ratio.
constexpr float kReadShare = 0.9f;

// Every text drawn in one colour (or hidden), put back as it was when this ends.
class TextsRecoloured {
 public:
  TextsRecoloured(Engine& engine, std::optional<Color> colour) : texts_(engine.FindObjectsOfType<Text>()) {
    for (Text* text : texts_) {
      kept_.push_back(text->GetColor());
      text->SetColor(colour ? *colour : Color::Clear());
    }
  }
  ~TextsRecoloured() {
    for (size_t i = 0; i < texts_.size(); ++i) texts_[i]->SetColor(kept_[i]);
  }
  TextsRecoloured(const TextsRecoloured&) = delete;
  TextsRecoloured& operator=(const TextsRecoloured&) = delete;

 private:
  std::vector<Text*> texts_;
  std::vector<Color> kept_;
};

PixelImage RenderWithTexts(Engine& engine, std::optional<Color> colour) {
  TextsRecoloured recoloured(engine, colour);
  return RenderOffscreen(engine);
}

// An 8-bit colour as drawn, red, green and blue.
using Rgb = std::array<int, 3>;

// The luminance of an 8-bit shown colour, from a table of the 256 channel values.
float LuminanceOf(const Rgb& c) {
  static const std::array<float, 256> linear = [] {
    std::array<float, 256> table{};
    for (size_t i = 0; i < table.size(); ++i) table[i] = LinearLight(static_cast<float>(i) / 255.0f);
    return table;
  }();
  const auto at = [](int channel) { return linear[static_cast<size_t>(channel)]; };
  return 0.2126f * at(c[0]) + 0.7152f * at(c[1]) + 0.0722f * at(c[2]);
}

// The four drawings of one screen.
struct Drawings {
  PixelImage shown, behind, white, black;

  static int Channel(const PixelImage& p, size_t pixel, int c) { return p.rgba[pixel * 4 + static_cast<size_t>(c)]; }
  // How fully a text is drawn at the pixel (summed over the channels).
  int Ink(size_t pixel) const {
    int ink = 0;
    for (int c = 0; c < 3; ++c) ink += Channel(white, pixel, c) - Channel(black, pixel, c);
    return ink;
  }
  Rgb Behind(size_t pixel) const {
    return {Channel(behind, pixel, 0), Channel(behind, pixel, 1), Channel(behind, pixel, 2)};
  }
  // The letter's own shown colour at the pixel: what was drawn, with the
  // blending into the background at partly covered pixels undone.
  Rgb Letter(size_t pixel, float coverage) const {
    Rgb out{};
    for (int c = 0; c < 3; ++c) {
      const float back = static_cast<float>(Channel(behind, pixel, c));
      const float drawn = static_cast<float>(Channel(shown, pixel, c));
      out[static_cast<size_t>(c)] =
          static_cast<int>(std::lround(std::clamp(back + (drawn - back) / coverage, 0.0f, 255.0f)));
    }
    return out;
  }
};

// The pixels of the boxes (screen pixels from the bottom left) on a picture, rows from the top.
std::vector<size_t> PixelsOf(const std::vector<Rect>& boxes, int width, int height) {
  std::vector<size_t> pixels;
  for (const Rect& box : boxes) {
    const int x0 = std::max(0, static_cast<int>(std::floor(box.xMin())));
    const int x1 = std::min(width, static_cast<int>(std::ceil(box.xMax())));
    const int top = std::max(0, static_cast<int>(std::floor(static_cast<float>(height) - box.yMax())));
    const int bottom = std::min(height, static_cast<int>(std::ceil(static_cast<float>(height) - box.yMin())));
    for (int y = top; y < bottom; ++y)
      for (int x = x0; x < x1; ++x)
        pixels.push_back(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x));
  }
  std::sort(pixels.begin(), pixels.end());
  pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
  return pixels;
}

std::optional<Legibility> Read(const Drawings& d, const TextToRead& text) {
  const std::vector<size_t> pixels = PixelsOf(text.letters, d.shown.width, d.shown.height);
  int peak = 0;
  for (size_t p : pixels) peak = std::max(peak, d.Ink(p));
  if (peak < kDrawn) return std::nullopt;
  std::vector<Legibility> readings;
  for (size_t p : pixels) {
    const float coverage = static_cast<float>(d.Ink(p)) / static_cast<float>(peak);
    if (coverage < kInsideLetter) continue;
    const float letter = LuminanceOf(d.Letter(p, coverage)), behind = LuminanceOf(d.Behind(p));
    readings.push_back({(std::max(letter, behind) + 0.05f) / (std::min(letter, behind) + 0.05f), letter, behind});
  }
  if (readings.empty()) return std::nullopt;
  const auto worstRead =
      readings.begin() + static_cast<std::ptrdiff_t>(static_cast<float>(readings.size() - 1) * (1 - kReadShare));
  std::nth_element(readings.begin(), worstRead, readings.end(),
                   [](const Legibility& a, const Legibility& b) { return a.ratio < b.ratio; });
  return *worstRead;
}

}  // namespace

std::vector<std::optional<Legibility>> ReadTexts(Engine& engine, const std::vector<TextToRead>& texts) {
  if (texts.empty()) return {};
  Drawings d;
  d.shown = RenderOffscreen(engine);
  d.behind = RenderWithTexts(engine, std::nullopt);
  d.white = RenderWithTexts(engine, Color::White());
  d.black = RenderWithTexts(engine, Color::Black());
  const bool drawn = !d.shown.rgba.empty() && d.behind.rgba.size() == d.shown.rgba.size() &&
                     d.white.rgba.size() == d.shown.rgba.size() && d.black.rgba.size() == d.shown.rgba.size();
  std::vector<std::optional<Legibility>> out;
  for (const TextToRead& text : texts) out.push_back(drawn ? Read(d, text) : std::nullopt);
  return out;
}

}  // namespace tuvari::test
