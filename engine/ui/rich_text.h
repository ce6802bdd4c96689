#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace tuvari {

// One piece of a parsed text, in reading order: characters sharing one look,
// an inline sprite, or a line break. Sizes and offsets are canvas units.
struct TextRun {
  enum class Kind { Text, Sprite, LineBreak };
  Kind kind = Kind::Text;
  std::string text;        // the characters of a text run (UTF-8)
  int spriteIndex = -1;    // a sprite run's index into the text's inline sprites
  std::string spriteName;  // a sprite run named instead of numbered
  float fontSize = 0;
  float verticalOffset = 0;    // upwards
  std::optional<Color> color;  // empty: the text's own colour
  bool bold = false;
  bool italic = false;

  bool operator==(const TextRun&) const = default;
};

// Splits a text with rich-text tags into runs. Understood tags (names in any
// case): <sprite=N>, <sprite index=N>, <sprite name="x">, <size=N%>, <size=N>
// (also px and em), </size>, <voffset=Nem> (also px or plain), </voffset>,
// <color=#RGB[A]|#RRGGBB[AA]|name>, </color>, <b>, </b>, <i>, </i>, <br>.
// Anything else in angle brackets stays as it was typed; a closing tag without
// an opening one is dropped. "\n" breaks the line.
std::vector<TextRun> ParseRichText(std::string_view raw, float fontSize);
// The same text without tag parsing (only line breaks).
std::vector<TextRun> ParsePlainText(std::string_view raw, float fontSize);
// The characters a reader sees, with "\n" for line breaks and no sprites.
std::string VisibleText(const std::vector<TextRun>& runs);
// "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a colour name ("red", "white", ...).
std::optional<Color> ParseColor(std::string_view value);

}  // namespace tuvari
