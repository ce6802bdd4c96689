/*
 * Translates a Text and its parsed runs into the spans and options that LayOutText takes. Drawing
 * and measuring both go through TextSpansOf and TextOptionsOf, which keeps measured sizes in step
 * with what is drawn. The installed measurer only overrides the width and the wrapping.
 */
#include "engine/draw/ui_text_spans.h"

#include <limits>

#include "engine/draw/font_library.h"
#include "engine/draw/font_metrics.h"
#include "engine/draw/inline_icons.h"
#include "engine/ui/text.h"

namespace tuvari {
namespace {

SpriteRef SpriteOf(const Text& text, const TextRun& run) {
  // The text's own sprite wins; after that a name, if given, takes precedence over the index.
  if (SpriteRef own = text.GetRunSprite(run)) return own;
  return run.spriteName.empty() ? InlineIcon(run.spriteIndex) : InlineIcon(run.spriteName);
}

}  // namespace

std::vector<TextSpan> TextSpansOf(const Text& text, const std::vector<TextRun>& runs, Color color) {
  std::vector<TextSpan> spans;
  for (const TextRun& run : runs) {
    TextSpan span;
    span.style = {run.fontSize > 0 ? run.fontSize : text.fontSize, run.bold, run.italic};
    span.verticalOffset = run.verticalOffset;
    switch (run.kind) {
      case TextRun::Kind::Text:
        span.text = run.text;
        // A tag colour replaces the red, green and blue of `color` but keeps its fade: alpha 0.5
        // under 0.5 gives 0.25.
        span.color = run.color ? run.color->WithAlpha(run.color->a * color.a) : color;
        break;
      case TextRun::Kind::Sprite:
        span.kind = TextSpan::Kind::Sprite;
        span.sprite = SpriteOf(text, run);
        span.color = Color::White().WithAlpha(color.a);
        break;
      case TextRun::Kind::LineBreak:
        span.kind = TextSpan::Kind::LineBreak;
        break;
    }
    spans.push_back(std::move(span));
  }
  return spans;
}

TextLayoutOptions TextOptionsOf(const Text& text, Vector2 size) {
  TextLayoutOptions o;
  o.size = size;
  o.horizontal = HorizontalFraction(text.alignment);
  o.vertical = VerticalFractionFromTop(text.alignment);
  o.wrap = text.wordWrap;
  o.breakLongWords = text.breakLongWords;
  o.lineSpacing = text.lineSpacing;
  return o;
}

void InstallFontTextMeasurer() {
  Text::SetMeasurer([](const std::vector<TextRun>& runs, float wrapWidth, const Text& text) {
    // A width of zero or less means unlimited, so the result is the text's natural size.
    TextLayoutOptions options = TextOptionsOf(text, {wrapWidth > 0 ? wrapWidth : std::numeric_limits<float>::max(), 0});
    // The caller's width decides here, not the text's wordWrap setting.
    options.wrap = wrapWidth > 0;
    // Sizes are taken at one pixel per local unit, whatever scale the text is drawn at later.
    FontMetrics metrics(FontLibrary::Shared(), 1);
    return LayOutText(TextSpansOf(text, runs, Color::White()), options, metrics).size;
  });
}

}  // namespace tuvari
