/*
 * Turns a sprite's shape, tint, pivot and label into RGBA bytes by evaluating a formula per pixel.
 * DrawPlaceholder finds the shape's painter in a table and fills a buffer of float colours with
 * it, then makes a second pass that darkens the rim, overlays a digit and packs the bytes. The
 * second pass needs the finished buffer because the rim test looks at neighbouring pixels.
 * Painters see only 0..1 coordinates with v upward, so they do not depend on the pixel size.
 */
#include "engine/render/placeholder_art.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace tuvari {
namespace {

// Shape coverage in normalised coordinates: u right, v up, both 0..1, with the
// picture's aspect (width / height) for shapes that keep round corners round.
struct Point {
  float u, v, aspect;
};
// The colour at a point, or clear outside the shape.
using Painter = std::function<Color(Point, const Sprite&)>;

float Sq(float x) { return x * x; }
// Points on the edge count as inside; both radii must be non-zero.
bool InEllipse(Point p, float cu, float cv, float ru, float rv) { return Sq((p.u - cu) / ru) + Sq((p.v - cv) / rv) <= 1; }
// Alpha is kept. A factor above 1 may push a channel past 1, which Channel clamps when the bytes
// are packed.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

bool InRounded(Point p, float radius) {
  // Radius as a fraction of the height; corners stay circular at any aspect.
  const float x = p.u * p.aspect, y = p.v, w = p.aspect;
  // The clamp gives the nearest point of the rectangle inset by the radius, and the point is
  // inside when it lies within a radius of that. std::clamp needs low <= high, so the radius may
  // not exceed half the height or half the width: radius 0.25 needs an aspect of at least 0.5.
  const float cx = std::clamp(x, radius, w - radius), cy = std::clamp(y, radius, 1 - radius);
  return Sq(x - cx) + Sq(y - cy) <= Sq(radius);
}

// Seven segments: a, b, c, d, e, f, g.
constexpr int kSegments[10] = {0b1111110, 0b0110000, 0b1101101, 0b1111001, 0b0110011,
                               0b1011011, 0b1011111, 0b1110000, 0b1111111, 0b1111011};

// The digit indexes the table directly, so callers must pass 0..9.
bool InDigit(Point p, int digit) {
  const int on = kSegments[digit];
  // Segment a is the highest of the seven bits. Digit 1, 0b0110000, lights segments 1 and 2, the
  // two strokes at u 0.8.
  auto seg = [&](int bit) { return (on >> (6 - bit)) & 1; };
  const float t = 0.12f;
  auto horizontal = [&](float v) { return p.u > 0.2f && p.u < 0.8f && std::fabs(p.v - v) < t / 2; };
  // The factor 1.5 evens out the strokes on a 60 x 90 picture: 0.18 * 60 and 0.12 * 90 are both
  // 10.8 pixels.
  auto vertical = [&](float u, float lo, float hi) { return std::fabs(p.u - u) < t / 2 * 1.5f && p.v > lo && p.v < hi; };
  return (seg(0) && horizontal(0.9f)) || (seg(1) && vertical(0.8f, 0.5f, 0.9f)) ||
         (seg(2) && vertical(0.8f, 0.1f, 0.5f)) || (seg(3) && horizontal(0.1f)) ||
         (seg(4) && vertical(0.2f, 0.1f, 0.5f)) || (seg(5) && vertical(0.2f, 0.5f, 0.9f)) ||
         (seg(6) && horizontal(0.5f));
}

bool InStar(Point p) {
  const float x = p.u - 0.5f, y = p.v - 0.5f;
  const float r = std::sqrt(x * x + y * y);
  // Five points, one straight up: the edge radius runs from 0.5 at a point to 0.2 between two.
  const float sector = 72.0f, degrees = std::atan2(y, x) * 57.2957795f + 270.0f;
  // The 270 added above keeps the angle positive for fmod. Straight up is 90 + 270 = 360,
  // remainder 0, so f is 1 and the edge lies at 0.5; at 126 degrees the remainder is 36, f is 0
  // and the edge lies at 0.2.
  const float f = std::fabs(std::fmod(degrees, sector) - sector / 2) / (sector / 2);
  return r <= 0.2f + 0.3f * f;
}

Color Paint(bool inside, Color c) { return inside ? c : Color::Clear(); }

Color PaintBus(Point p, const Sprite& s) {
  // The wheels are tested first so that they show in front of the body.
  if (InEllipse(p, 0.2f, 0.12f, 0.06f, 0.12f) || InEllipse(p, 0.8f, 0.12f, 0.06f, 0.12f)) return Color{0.15f, 0.15f, 0.15f};
  // Each eighth of the width starts with a pillar a fifth of it wide, then glass.
  const bool window = p.v > 0.55f && p.v < 0.85f && std::fmod(p.u * 8, 1.0f) > 0.2f && p.u > 0.06f && p.u < 0.94f;
  if (window) return Color{0.75f, 0.9f, 1.0f};
  return Paint(p.v > 0.12f && InRounded(p, 0.15f), s.tint);
}

// The bus with its side door slid open by a share of the doorway.
Color PaintBusDoor(Point p, const Sprite& s, float open) {
  constexpr float kDoorLeft = 0.44f, kDoorWidth = 0.1f;
  // A third open darkens u from 0.44 to about 0.473; full open reaches 0.54.
  if (p.v > 0.16f && p.v < 0.86f && p.u > kDoorLeft && p.u < kDoorLeft + kDoorWidth * open) return Color{0.1f, 0.08f, 0.08f};
  return PaintBus(p, s);
}

// The bus with one or more cracks across its side.
Color PaintBusWreck(Point p, const Sprite& s, int cracks) {
  const Color bus = PaintBus(p, s);
  // Clear points return early, so cracks stay on the bus.
  if (bus.a <= 0) return bus;
  for (int i = 0; i < cracks; ++i) {
    // The fmod term is a triangle wave between 0 and 1, so the first crack zigzags between v 0.30
    // and 0.38 and the second between 0.60 and 0.68.
    const float zig = 0.3f + 0.3f * static_cast<float>(i) + 0.08f * std::fabs(std::fmod(p.u * 10, 2.0f) - 1);
    if (std::fabs(p.v - zig) < 0.02f) return Color{0.12f, 0.12f, 0.12f};
  }
  return bus;
}

// Built once, on the first call. The "rect" entry must stay, as DrawPlaceholder falls back on it.
const std::map<std::string, Painter, std::less<>>& Painters() {
  static const std::map<std::string, Painter, std::less<>> painters = {
      {"rect", [](Point, const Sprite& s) { return s.tint; }},
      {"rounded", [](Point p, const Sprite& s) { return Paint(InRounded(p, 0.25f), s.tint); }},
      {"round", [](Point p, const Sprite& s) { return Paint(InEllipse(p, 0.5f, 0.5f, 0.5f, 0.5f), s.tint); }},
      {"icon", [](Point p, const Sprite& s) { return Paint(InEllipse(p, 0.5f, 0.5f, 0.5f, 0.5f), s.tint); }},
      {"wing", [](Point p, const Sprite& s) { return Paint(InEllipse(p, 0.5f, 0.5f, 0.5f, 0.45f), s.tint); }},
      {"bird",
       [](Point p, const Sprite& s) {
         // Eye and beak return before the body, which would otherwise cover them.
         if (InEllipse(p, 0.74f, 0.66f, 0.07f, 0.09f)) return InEllipse(p, 0.77f, 0.66f, 0.03f, 0.045f) ? Color::Black() : Color::White();
         // The beak is a triangle: at v 0.43 it is 0.09 * 1.7 = 0.153 long, and it shrinks to
         // nothing at v 0.34 and 0.52.
         if (p.u > 0.84f && p.v > 0.34f && p.v < 0.52f && p.u - 0.84f < (0.09f - std::fabs(p.v - 0.43f)) * 1.7f)
           return Color{1.0f, 0.5f, 0.1f};
         return Paint(InEllipse(p, 0.46f, 0.5f, 0.42f, 0.46f), s.tint);
       }},
      {"helmet",
       [](Point p, const Sprite& s) {
         // The band from v 0.08 to 0.22 is the darker brim; the dome above is the upper part of an
         // ellipse centred on v 0.22.
         if (p.v < 0.22f) return Paint(p.v > 0.08f, Shade(s.tint, 0.8f));
         return Paint(InEllipse(p, 0.5f, 0.22f, 0.46f, 0.78f), s.tint);
       }},
      {"pipe",
       [](Point p, const Sprite& s) {
         // A wider cap at the opening end (the pivot's end).
         const float capV = s.pivot.y;
         const float capHeight = 0.05f;
         // With the pivot on the top or bottom edge, half the band falls inside the picture: 5 %
         // of 2400 pixels is a cap 120 pixels high.
         if (std::fabs(p.v - capV) < capHeight) return Shade(s.tint, 0.85f);
         return Paint(p.u > 0.08f && p.u < 0.92f, p.u < 0.3f ? Shade(s.tint, 1.15f) : s.tint);
       }},
      {"ground",
       [](Point p, const Sprite& s) { return p.v > 0.8f ? Color{0.35f, 0.75f, 0.25f} : Shade(s.tint, 0.9f + 0.1f * p.v); }},
      {"bar", [](Point p, const Sprite& s) { return Shade(s.tint, 0.8f + 0.2f * p.v); }},
      {"cloud",
       [](Point p, const Sprite& s) {
         return Paint(InEllipse(p, 0.3f, 0.4f, 0.25f, 0.35f) || InEllipse(p, 0.55f, 0.55f, 0.28f, 0.42f) ||
                          InEllipse(p, 0.75f, 0.38f, 0.22f, 0.32f),
                      s.tint);
       }},
      {"streak",
       [](Point p, const Sprite& s) { return Paint(InRounded(p, 0.5f), s.tint.WithAlpha(s.tint.a * p.u)); }},
      {"bus", PaintBus},
      // A bus animation's frames tell themselves apart by what they show, not by a number.
      {"bus_door_1", [](Point p, const Sprite& s) { return PaintBusDoor(p, s, 1 / 3.0f); }},
      {"bus_door_2", [](Point p, const Sprite& s) { return PaintBusDoor(p, s, 2 / 3.0f); }},
      {"bus_door_3", [](Point p, const Sprite& s) { return PaintBusDoor(p, s, 1); }},
      {"bus_wreck_1", [](Point p, const Sprite& s) { return PaintBusWreck(p, s, 1); }},
      {"bus_wreck_2", [](Point p, const Sprite& s) { return PaintBusWreck(p, s, 2); }},
      {"feather",
       [](Point p, const Sprite& s) {
         if (std::fabs(p.u - 0.5f) < 0.03f && p.v < 0.9f) return Shade(s.tint, 0.6f);
         return Paint(InEllipse(p, 0.5f, 0.55f, 0.4f, 0.45f), s.tint);
       }},
      {"gem",
       [](Point p, const Sprite& s) {
         // The sum of the two distances from the centre gives a diamond touching the middle of
         // each side.
         const float d = std::fabs(p.u - 0.5f) + std::fabs(p.v - 0.5f);
         return Paint(d <= 0.5f, p.v > 0.5f && p.u < 0.5f ? Shade(s.tint, 1.2f) : s.tint);
       }},
      {"star", [](Point p, const Sprite& s) { return Paint(InStar(p), s.tint); }},
      {"egg",
       [](Point p, const Sprite& s) {
         // Narrower at the top.
         const float half = 0.5f * (1.0f - 0.25f * p.v);
         return Paint(InEllipse(p, 0.5f, 0.5f, half, 0.49f), s.tint);
       }},
      {"crack",
       [](Point p, const Sprite& s) {
         const float zig = 0.5f + 0.12f * std::fabs(std::fmod(p.u * 6, 2.0f) - 1);
         return Paint(std::fabs(p.v - zig) < 0.015f && p.u > 0.15f && p.u < 0.85f, s.tint);
       }},
      {"flash",
       [](Point p, const Sprite& s) {
         // r is 0 at the centre and 1 at the middle of a side; the corners reach about 1.41, hence
         // the clamp.
         const float r = std::sqrt(Sq(p.u - 0.5f) + Sq(p.v - 0.5f)) * 2;
         return s.tint.WithAlpha(s.tint.a * std::clamp(1 - r, 0.0f, 1.0f));
       }},
      {"checker",
       [](Point p, const Sprite& s) {
         // Dividing by the aspect makes the cells square: on 120 x 1400 pixels each is 60 by 60.
         const int cell = static_cast<int>(p.u * 2) + static_cast<int>(p.v * 2 / p.aspect);
         return cell % 2 ? Color::Black() : s.tint;
       }},
      {"digit",
       [](Point p, const Sprite& s) {
         // This check also guards the table lookup in InDigit; any other label paints nothing.
         const bool digit = s.label.size() == 1 && s.label[0] >= '0' && s.label[0] <= '9';
         return Paint(digit && InDigit(p, s.label[0] - '0'), s.tint);
       }},
  };
  return painters;
}

// Rim: a covered pixel next to an uncovered one (or the picture's edge) is darkened.
bool OnRim(const std::vector<Color>& fill, int w, int h, int x, int y, int width) {
  // Steps of the full width probe only the pixel itself and eight points around it. The width must
  // be at least 1, or the loops would never end.
  for (int dy = -width; dy <= width; dy += width)
    for (int dx = -width; dx <= width; dx += width) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= w || ny >= h || fill[static_cast<size_t>(ny * w + nx)].a <= 0.01f) return true;
    }
  return false;
}

std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

Color PixelImage::At(int x, int y) const {
  // There is no range check: x and y must lie inside the picture, with row 0 at the top.
  const size_t i = static_cast<size_t>((y * width + x) * 4);
  return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

PixelImage DrawPlaceholder(const Sprite& sprite) {
  PixelImage image;
  // At least one pixel each way, so the aspect never divides by zero.
  image.width = std::max(1, static_cast<int>(std::lround(sprite.rect.width)));
  image.height = std::max(1, static_cast<int>(std::lround(sprite.rect.height)));
  const auto& painters = Painters();
  auto found = painters.find(sprite.shape);
  const Painter& paint = found != painters.end() ? found->second : painters.at("rect");
  const int w = image.width, h = image.height;
  const float aspect = static_cast<float>(w) / static_cast<float>(h);
  std::vector<Color> fill(static_cast<size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Samples pixel centres and flips the rows: with h = 4, row 0 has v = 0.875.
      const Point p{(x + 0.5f) / w, 1 - (y + 0.5f) / h, aspect};
      fill[static_cast<size_t>(y * w + x)] = paint(p, sprite);
    }
  // The cast matters because isdigit is undefined for negative char values.
  const bool digitOverlay = sprite.shape != "digit" && sprite.label.size() == 1 && std::isdigit(static_cast<unsigned char>(sprite.label[0]));
  // A 200 x 150 picture gets a rim of 150 / 40 = 3 pixels.
  const int rim = std::max(1, std::min(w, h) / 40);
  image.rgba.resize(static_cast<size_t>(w * h * 4));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color c = fill[static_cast<size_t>(y * w + x)];
      // A flash fades out, so a rim would draw a ring around it.
      if (c.a > 0.01f && sprite.shape != "flash" && OnRim(fill, w, h, x, y, rim)) c = Shade(c, 0.6f);
      // The scaling keeps the centre at 0.5 and squeezes the digit into 1 / 1.6 of the width.
      if (digitOverlay && InDigit({(x + 0.5f) / w * 1.6f - 0.3f, 1 - (y + 0.5f) / h, aspect}, sprite.label[0] - '0'))
        c = Color::White();
      const size_t i = static_cast<size_t>((y * w + x) * 4);
      image.rgba[i] = Channel(c.r);
      image.rgba[i + 1] = Channel(c.g);
      image.rgba[i + 2] = Channel(c.b);
      image.rgba[i + 3] = Channel(c.a);
    }
  return image;
}

}  // namespace tuvari
