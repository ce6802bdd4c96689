/*
 * Turns label text into runs and measures them for layout. The setters only mark the runs stale;
 * GetRuns parses them again when next asked. Measure hands the runs to the installed measurer or,
 * without one, to EstimateSize, where a LineFiller adds up words and lines. The layout results
 * land in preferred_, the width from an unwrapped measurement and the height from a wrapped one.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/platform/utf.h"
#include "engine/ui/rect_transform.h"

namespace tuvari {
namespace {
// One measurer serves every label. It is created at first use, and while it is empty Measure falls
// back to the estimate.
Text::Measurer& InstalledMeasurer() {
  static Text::Measurer measurer;
  return measurer;
}

// Greedy line filling for the rough metrics.
class LineFiller {
 public:
  LineFiller(float wrapWidth, float lineSpacing) : wrap_(wrapWidth), spacing_(lineSpacing) {}

  // The first word on a line is never wrapped, even when wider than wrap_. With wrap 50 and font
  // size 20, "abc def" fills 30 + 10, and another 30 would exceed 50, so "def" starts a second
  // line and the first counts as 30 wide.
  void AddWord(float width, float size, bool isSpace) {
    if (wrap_ > 0 && lineWidth_ > 0 && lineWidth_ + width > wrap_) {
      if (isSpace) return;  // a space at a wrap vanishes
      Break(size);
    }
    lineWidth_ += width;
    trailingSpace_ = isSpace ? trailingSpace_ + width : 0;
    lineSize_ = std::max(lineSize_, size);
  }
  void Break(float size) {
    lineSize_ = std::max(lineSize_, size);
    Finish();
    // Gives the new line a height even if nothing follows, so a blank line or a trailing break
    // counts.
    lineSize_ = size;
  }
  Vector2 Total() {
    Finish();
    return {widest_, height_};
  }

 private:
  void Finish() {
    widest_ = std::max(widest_, lineWidth_ - trailingSpace_);  // spaces at a line's end take no room
    height_ += lineSize_ * spacing_;
    lineWidth_ = 0;
    trailingSpace_ = 0;
    lineSize_ = 0;
  }
  float wrap_, spacing_;
  float lineWidth_ = 0, trailingSpace_ = 0, lineSize_ = 0, widest_ = 0, height_ = 0;
};

void AddTextRun(LineFiller& filler, const TextRun& run) {
  std::string_view rest = run.text;
  const float advance = run.fontSize * 0.5f;
  // Takes stretches of spaces and words in turn; end is at least 1, so every pass shortens rest.
  while (!rest.empty()) {
    const bool isSpace = rest.front() == ' ';
    size_t end = isSpace ? rest.find_first_not_of(' ') : rest.find(' ');
    if (end == std::string_view::npos) end = rest.size();
    filler.AddWord(static_cast<float>(Utf::CodePointCount(rest.substr(0, end))) * advance, run.fontSize, isSpace);
    rest.remove_prefix(end);
  }
}
}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  parsed_ = false;
}

void Text::SetRichText(bool on) {
  if (on == richText_) return;
  richText_ = on;
  parsed_ = false;
}

// fontSize is a public field with no setter to mark the runs stale, hence the comparison. The
// reference is to the cache, whose elements the next parse replaces.
const std::vector<TextRun>& Text::GetRuns() {
  if (!parsed_ || parsedSize_ != fontSize) {
    runs_ = richText_ ? ParseRichText(text_, fontSize) : ParsePlainText(text_, fontSize);
    parsed_ = true;
    parsedSize_ = fontSize;
  }
  return runs_;
}

Color Text::GetRunColor(const TextRun& run) const {
  if (!run.color) return GetColor();
  Color c = *run.color;
  c.a *= GetAlpha();
  return c;
}

SpriteRef Text::GetRunSprite(const TextRun& run) const {
  if (run.kind != TextRun::Kind::Sprite) return nullptr;
  // An index outside the list falls through to the name, where the first match wins.
  if (run.spriteIndex >= 0 && static_cast<size_t>(run.spriteIndex) < inlineSprites.size())
    return inlineSprites[static_cast<size_t>(run.spriteIndex)];
  if (!run.spriteName.empty())
    for (const SpriteRef& sprite : inlineSprites)
      if (sprite && sprite->name == run.spriteName) return sprite;
  return nullptr;
}

Vector2 Text::Measure(float wrapWidth) {
  const std::vector<TextRun>& runs = GetRuns();
  const float wrap = wordWrap ? wrapWidth : 0;
  if (const Measurer& measurer = InstalledMeasurer()) return measurer(runs, wrap, *this);
  return EstimateSize(runs, wrap, lineSpacing);
}

void Text::SetMeasurer(Measurer measurer) { InstalledMeasurer() = std::move(measurer); }

Vector2 Text::EstimateSize(const std::vector<TextRun>& runs, float wrapWidth, float spacing) {
  LineFiller filler(wrapWidth, spacing);
  for (const TextRun& run : runs) {
    switch (run.kind) {
      case TextRun::Kind::Text: AddTextRun(filler, run); break;
      case TextRun::Kind::Sprite: filler.AddWord(run.fontSize, run.fontSize, false); break;
      case TextRun::Kind::LineBreak: filler.Break(run.fontSize); break;
    }
  }
  return runs.empty() ? Vector2{} : filler.Total();
}

void Text::CalculateLayoutInputHorizontal() { preferred_.x = Measure(0).x; }
// Wraps at the rectangle's present width, so the width must be settled before this runs.
void Text::CalculateLayoutInputVertical() { preferred_.y = Measure(GetRectTransform().GetSize().x).y; }

}  // namespace tuvari
