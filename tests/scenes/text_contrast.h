#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"

namespace tuvari {
class Engine;
class Text;
}  // namespace tuvari

namespace tuvari::test {

// A shown text to read: its letters' screen boxes (pixels from the bottom left).
struct TextToRead {
  Text* text = nullptr;
  std::vector<Rect> letters;
};

// How well a text reads against what is drawn behind it.
struct Legibility {
  float ratio = 21;
  // The luminances of the letters and of what lies behind them at that ratio.
  float letters = 0, behind = 0;
};

// Reads every text off the screen as the off-screen renderer draws it. The
// screen is drawn four times: as it is, without its texts (what lies behind
// them), and with every text in opaque white and in opaque black, whose
// difference is where each text's letters are drawn and how fully. At each
// pixel well inside a letter the letter's shown colour (its own colour, its
// alpha and its groups' alpha over what lies behind) is compared with the
// pixel behind it; a text reads as well as nine in ten of those pixels do, so
// a stray mark behind a letter does not spoil it but a cloud behind half a
// word does. Nothing for a text whose letters are not drawn at all.
std::vector<std::optional<Legibility>> ReadTexts(Engine& engine, const std::vector<TextToRead>& texts);

}  // namespace tuvari::test
