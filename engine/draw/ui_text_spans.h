#pragma once
#include <vector>

#include "engine/core/color.h"
#include "engine/draw/text_layout.h"
#include "engine/ui/rich_text.h"

namespace tuvari {

class Text;

// A text's parsed runs (Text::GetRuns) as spans to lay out: run sizes and styles, a tag colour
// (its alpha times `color`'s) or `color` itself, and inline sprites from the
// text's own list, else the inline icons (white, at `color`'s alpha).
std::vector<TextSpan> TextSpansOf(const Text& text, const std::vector<TextRun>& runs, Color color);

// The layout options of a text in a rectangle of the given size.
TextLayoutOptions TextOptionsOf(const Text& text, Vector2 size);

// Makes Text::Measure (layout groups, fitters) use the interface font's
// metrics, falling back to the estimate when the font is missing.
void InstallFontTextMeasurer();

}  // namespace tuvari
