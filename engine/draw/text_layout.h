#pragma once
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector2.h"
#include "engine/draw/text_metrics.h"
#include "engine/render/sprite.h"

namespace tuvari {

// One piece of text to lay out: characters of one look, an inline sprite or a line break.
struct TextSpan {
  enum class Kind { Text, Sprite, LineBreak };
  Kind kind = Kind::Text;
  std::string text;  // UTF-8, text spans only
  TextStyle style;   // a sprite is as tall as its style's size
  Color color = Color::White();
  float verticalOffset = 0;  // local units, upwards
  SpriteRef sprite;          // sprite spans; null keeps the space empty
};

struct TextLayoutOptions {
  Vector2 size;           // the rectangle, local units
  float horizontal = 0;   // 0 left, 0.5 centre, 1 right
  float vertical = 0;     // 0 top, 0.5 middle, 1 bottom
  bool wrap = true;       // break lines at spaces to fit the width
  bool breakLongWords = false;  // when wrapping, also break a word wider than the line between characters
  float lineSpacing = 1.2f;  // line height as a multiple of the largest size on the line
};

// A laid-out piece: a stretch of one span on one line.
struct PlacedSpan {
  TextSpan::Kind kind = TextSpan::Kind::Text;
  std::string text;
  TextStyle style;
  Color color;
  SpriteRef sprite;
  // Left end of the baseline, local units from the rectangle's top-left corner, y downwards.
  Vector2 origin;
  float width = 0;
  // Sprites: the box below and above the baseline.
  float top = 0, bottom = 0;
  int line = 0;
};

struct TextLayout {
  std::vector<PlacedSpan> pieces;
  Vector2 size;  // the widest line by the height of all lines
  int lineCount = 0;
};

// Where a sprite sits on its line: from 0.85 of its size above the baseline to 0.15 below.
inline constexpr float kSpriteRise = 0.85f;

// Lays spans out in lines: hard breaks at line-break spans, soft breaks at
// spaces when wrapping (a word wider than the line stands alone, or with
// breakLongWords starts a line and breaks between characters; the spaces at
// a soft break vanish), pieces next to each other without a space stick
// together (so "+<sprite=0>" never splits), each line aligned on its own and
// the block aligned in the rectangle (overflowing it when too large).
TextLayout LayOutText(const std::vector<TextSpan>& spans, const TextLayoutOptions& options, TextMetrics& metrics);

}  // namespace tuvari
