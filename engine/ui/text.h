#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/vector2.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_types.h"

namespace tuvari {

// A text label. The raw text may carry rich-text tags (see rich_text.h); the
// renderer draws GetRuns() in the rectangle with the alignment, wrapping at the
// rectangle's width when word wrap is on.
class Text final : public Graphic, public ILayoutElement {
 public:
  // Measures runs: the size of the laid-out text, wrapping at wrapWidth when it
  // is positive. The front end may install one backed by real font metrics.
  using Measurer = std::function<Vector2(const std::vector<TextRun>& runs, float wrapWidth, const Text& text)>;

  float fontSize = 36;
  std::string font = "Default";
  Alignment alignment = Alignment::UpperLeft;
  bool wordWrap = true;
  // With word wrap: a word wider than the rectangle (a link) breaks between characters.
  bool breakLongWords = false;
  // Line height as a multiple of the font size.
  float lineSpacing = 1.2f;
  // The sprites <sprite=N> shows, by index.
  std::vector<SpriteRef> inlineSprites;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  // Off: tags show as typed.
  bool GetRichText() const { return richText_; }
  void SetRichText(bool on);

  // The parsed runs (re-parsed when the text, the rich-text switch or the font size changed).
  const std::vector<TextRun>& GetRuns();
  // What a reader sees: the text without tags and sprites.
  std::string GetVisibleText() { return VisibleText(GetRuns()); }
  // A run's colour before group alpha: the tag colour (alpha times the text's) or the text's.
  Color GetRunColor(const TextRun& run) const;
  // The sprite a sprite run shows, or null.
  SpriteRef GetRunSprite(const TextRun& run) const;

  // The size of the text laid out unwrapped (width <= 0) or wrapped at a width.
  Vector2 Measure(float wrapWidth);
  static void SetMeasurer(Measurer measurer);
  // Rough metrics used when no measurer is installed: every character half
  // the font size wide, a sprite as wide as the font size.
  static Vector2 EstimateSize(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  float GetMinWidth() const override { return 0; }
  float GetPreferredWidth() const override { return preferred_.x; }
  float GetMinHeight() const override { return 0; }
  float GetPreferredHeight() const override { return preferred_.y; }

 private:
  std::string text_;
  bool richText_ = true;
  std::vector<TextRun> runs_;
  bool parsed_ = false;
  float parsedSize_ = 0;
  Vector2 preferred_;
};

}  // namespace tuvari
