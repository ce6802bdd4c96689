#pragma once
#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/core/vector2.h"

namespace tuvari {

struct PixelImage;

// A named image asset. Until real art exists each sprite is a generated
// placeholder (a shape and a colour per kind); `name` is the key real art
// replaces it by.
struct Sprite {
  std::string name;
  Rect rect{0, 0, 100, 100};   // pixels in its texture
  float pixelsPerUnit = 100;   // world units = pixels / pixelsPerUnit
  Vector2 pivot{0.5f, 0.5f};   // normalised
  float border[4] = {0, 0, 0, 0};  // sliced borders: left, bottom, right, top (pixels)
  Color tint = Color::White();     // placeholder fill colour
  std::string shape = "rect";      // placeholder shape: rect, round, bird, pipe, ... (see placeholder_art.h)
  std::string label;               // placeholder glyph drawn on top: a digit or an icon letter
  std::shared_ptr<const PixelImage> image;  // real pixels (rect-sized); null: the placeholder is drawn

  Vector2 WorldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  // Whether sliced drawing has borders to keep.
  bool HasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace tuvari
