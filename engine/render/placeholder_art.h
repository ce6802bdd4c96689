#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"

namespace tuvari {

// An RGBA picture, 8 bits a channel, rows top to bottom (as SDL surfaces are).
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Color At(int x, int y) const;
};

// Draws a sprite's placeholder picture at its pixel size: its shape (Sprite::shape)
// filled with its tint, a darker rim, and the label when it is a digit. Shapes:
// rect, rounded, round, bird, wing, helmet, pipe, ground, bar, cloud, streak,
// bus (bus_door_1..3 with its door opening, bus_wreck_1..2 cracked), feather,
// gem, star, egg, crack, flash, checker, icon, digit; any other
// name draws a rect. Labels that are not digits are left to the drawer's font.
PixelImage DrawPlaceholder(const Sprite& sprite);

}  // namespace tuvari
