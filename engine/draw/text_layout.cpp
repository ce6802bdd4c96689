/*
 * Breaks spans into lines, then turns the lines into positioned pieces. LineBreaker cuts spans
 * into atoms, gathers them into words and places each word once a space, a hard break or the end
 * of the input closes it. LayOutText then measures the lines, because the block's total height
 * must be known before the first baseline can be set. Atoms refer to their span by index, so the
 * span list must stay unchanged throughout.
 */
#include "engine/draw/text_layout.h"

#include <algorithm>

namespace tuvari {
namespace {

// The smallest unit of layout: a stretch of spaces or of other characters
// from one span, or one sprite.
struct Atom {
  size_t span = 0;
  std::string text;
  bool space = false;
  float width = 0;
};

struct Line {
  std::vector<Atom> atoms;
  float width = 0;
  TextStyle emptyStyle;  // the look of a line with nothing on it (the break's)
};

// A sprite of 30 by 60 at size 20 is 10 wide. One that is null or has no height takes a square of
// the style's size.
float SpriteWidth(const TextSpan& span) {
  const float height = span.style.size;
  if (!span.sprite || span.sprite->rect.height <= 0) return height;
  return height * span.sprite->rect.width / span.sprite->rect.height;
}

float WidthOf(const std::vector<Atom>& atoms) {
  float w = 0;
  for (const Atom& a : atoms) w += a.width;
  return w;
}

// Fills lines greedily. A word may hold atoms of several spans, which is what keeps text and a
// touching sprite together. Run moves the lines out, so an instance serves for one run.
class LineBreaker {
 public:
  LineBreaker(const std::vector<TextSpan>& spans, const TextLayoutOptions& options, TextMetrics& metrics)
      : spans_(spans), options_(options), metrics_(metrics) {}

  std::vector<Line> Run() {
    for (size_t i = 0; i < spans_.size(); ++i) {
      const TextSpan& span = spans_[i];
      switch (span.kind) {
        case TextSpan::Kind::LineBreak:
          FlushWord();
          // FlushWord returns early when no word is waiting, which leaves trailing spaces here.
          // Uncleared, they would indent the next line.
          pending_.clear();
          NewLine(span.style);
          break;
        case TextSpan::Kind::Sprite:
          word_.push_back({i, {}, false, SpriteWidth(span)});
          break;
        case TextSpan::Kind::Text:
          AddText(i, span);
          break;
      }
    }
    // Spaces after the last word are never placed, so they do not widen the line. The line in
    // progress is added even when empty, so there is at least one line.
    FlushWord();
    lines_.push_back(std::move(line_));
    return std::move(lines_);
  }

 private:
  void AddText(size_t index, const TextSpan& span) {
    const std::string& text = span.text;
    size_t at = 0;
    while (at < text.size()) {
      const bool space = text[at] == ' ';
      size_t end = at;
      while (end < text.size() && (text[end] == ' ') == space) ++end;
      Atom atom{index, text.substr(at, end - at), space, 0};
      atom.width = metrics_.Width(atom.text, span.style);
      if (space) {
        FlushWord();
        pending_.push_back(std::move(atom));
      } else {
        word_.push_back(std::move(atom));
      }
      at = end;
    }
  }

  void FlushWord() {
    if (word_.empty()) return;
    const float spaces = WidthOf(pending_), word = WidthOf(word_);
    const bool overflows = line_.width + spaces + word > Limit();
    // With a limit of 100, a line at 60, a space of 5 and a word of 40 make 105, so the word moves
    // down. On an empty line it stays, as a new line would be no wider.
    if (options_.wrap && !line_.atoms.empty() && overflows) {
      NewLine(spans_[word_.front().span].style);
      pending_.clear();  // the spaces at a soft break vanish
    }
    for (Atom& a : pending_) Append(std::move(a));
    // The whole word is compared, not its atoms: two touching atoms of 60 break at a limit of 100
    // though each would fit alone.
    const bool breaks = options_.wrap && options_.breakLongWords && word > Limit();
    for (Atom& a : word_) {
      if (breaks)
        AppendBroken(std::move(a));
      else
        Append(std::move(a));
    }
    pending_.clear();
    word_.clear();
  }

  // Part of a word wider than a line: as much as fits on this line, the rest on the next ones.
  void AppendBroken(Atom atom) {
    const TextStyle& style = spans_[atom.span].style;
    while (line_.width + atom.width > Limit()) {
      // Text atoms hold at least one character, so empty text marks a sprite. On an empty line it
      // is placed even if too wide.
      if (atom.text.empty()) {  // a sprite: to the next line, whole
        if (!line_.atoms.empty()) NewLine(style);
        break;
      }
      const size_t cut = FittingPrefix(atom);
      // Nothing fits in what is left of this line, so the atom is tried again on a fresh one.
      if (cut == 0) {
        if (line_.atoms.empty()) break;
        NewLine(style);
        continue;
      }
      // A single character wider than the line ends up here and is placed whole.
      if (cut >= atom.text.size()) break;
      Atom head{atom.span, atom.text.substr(0, cut), false, 0};
      head.width = metrics_.Width(head.text, style);
      atom.text.erase(0, cut);
      // Measured again rather than subtracted, since the widths of two parts need not add up to
      // that of the whole.
      atom.width = metrics_.Width(atom.text, style);
      Append(std::move(head));
      NewLine(style);
    }
    Append(std::move(atom));
  }

  // The longest run of whole characters at the start of the atom that fits the
  // rest of the line; at least one character on an empty line.
  size_t FittingPrefix(const Atom& atom) {
    const std::string& text = atom.text;
    auto continuation = [&text](size_t i) { return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
    size_t best = 0;
    for (size_t end = 1; end <= text.size(); ++end) {
      // A cut here would split a UTF-8 character: for a two-byte one, end 1 is skipped and end 2
      // is measured.
      if (continuation(end)) continue;
      if (line_.width + metrics_.Width(text.substr(0, end), spans_[atom.span].style) > Limit()) break;
      best = end;
    }
    // Taking one character even when it is too wide keeps AppendBroken moving forward.
    if (best == 0 && line_.atoms.empty())
      for (best = 1; continuation(best);) ++best;
    return best;
  }

  // The small slack keeps rounding in the summed widths from pushing out a word that fits exactly.
  float Limit() const { return options_.size.x + 1e-3f; }

  void Append(Atom atom) {
    line_.width += atom.width;
    line_.atoms.push_back(std::move(atom));
  }

  void NewLine(const TextStyle& nextStyle) {
    lines_.push_back(std::move(line_));
    line_ = Line{};
    line_.emptyStyle = nextStyle;
  }

  const std::vector<TextSpan>& spans_;
  const TextLayoutOptions& options_;
  TextMetrics& metrics_;
  std::vector<Line> lines_;
  Line line_;
  std::vector<Atom> pending_;  // spaces waiting for the next word
  std::vector<Atom> word_;
};

struct LineMetrics {
  float height = 0, ascent = 0, descent = 0;
};

// Height comes from the largest size on the line, while ascent and descent are maximised
// separately and only place the baseline. An empty line is measured as text in its emptyStyle, so
// blank lines keep their height.
LineMetrics Measure(const Line& line, const std::vector<TextSpan>& spans, const TextLayoutOptions& options,
                    TextMetrics& metrics) {
  LineMetrics m;
  float size = 0;
  auto take = [&](const TextSpan& span) {
    size = std::max(size, span.style.size);
    if (span.kind == TextSpan::Kind::Sprite) {
      m.ascent = std::max(m.ascent, span.style.size * kSpriteRise);
      m.descent = std::max(m.descent, span.style.size * (1 - kSpriteRise));
    } else {
      m.ascent = std::max(m.ascent, metrics.Ascent(span.style));
      m.descent = std::max(m.descent, metrics.Descent(span.style));
    }
  };
  for (const Atom& a : line.atoms) take(spans[a.span]);
  if (line.atoms.empty()) {
    TextSpan empty;
    empty.style = line.emptyStyle;
    take(empty);
  }
  m.height = size * options.lineSpacing;
  return m;
}

}  // namespace

TextLayout LayOutText(const std::vector<TextSpan>& spans, const TextLayoutOptions& options, TextMetrics& metrics) {
  TextLayout layout;
  TextStyle first = spans.empty() ? TextStyle{} : spans.front().style;
  std::vector<Line> lines = LineBreaker(spans, options, metrics).Run();
  // The first line does not come from NewLine, so its emptyStyle is still the default until set
  // here.
  if (!lines.empty() && lines.front().atoms.empty()) lines.front().emptyStyle = first;
  std::vector<LineMetrics> measures;
  float total = 0;
  for (const Line& line : lines) {
    measures.push_back(Measure(line, spans, options, metrics));
    total += measures.back().height;
    layout.size.x = std::max(layout.size.x, line.width);
  }
  layout.size.y = total;
  layout.lineCount = static_cast<int>(lines.size());
  // A block 48 high in a rectangle of 100 starts at 26 when centred. One 120 high starts at -10
  // and overflows equally at both ends.
  float top = (options.size.y - total) * options.vertical;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    const LineMetrics& m = measures[li];
    // Centres the glyph box in the line: height 24 with ascent 16 and descent 4 leaves 2 above, so
    // the baseline is 18 below the top.
    const float baseline = top + (m.height - (m.ascent + m.descent)) / 2 + m.ascent;
    float x = (options.size.x - line.width) * options.horizontal;
    for (size_t ai = 0; ai < line.atoms.size(); ++ai) {
      const Atom& atom = line.atoms[ai];
      const TextSpan& span = spans[atom.span];
      // Neighbouring atoms of one text span become one piece, so "red fox" is a single piece
      // rather than three. The ai check keeps a span that wraps from joining its part on the line
      // above.
      const bool joins = span.kind == TextSpan::Kind::Text && !layout.pieces.empty() && ai > 0 &&
                         line.atoms[ai - 1].span == atom.span;
      if (joins) {
        layout.pieces.back().text += atom.text;
        layout.pieces.back().width += atom.width;
      } else {
        PlacedSpan piece;
        piece.kind = span.kind;
        piece.text = atom.text;
        piece.style = span.style;
        piece.color = span.color;
        piece.sprite = span.sprite;
        // Positions grow downwards but the span's offset points up, hence the subtraction.
        piece.origin = {x, baseline - span.verticalOffset};
        piece.width = atom.width;
        piece.top = -span.style.size * kSpriteRise;
        piece.bottom = span.style.size * (1 - kSpriteRise);
        piece.line = static_cast<int>(li);
        layout.pieces.push_back(std::move(piece));
      }
      x += atom.width;
    }
    top += m.height;
  }
  return layout;
}

}  // namespace tuvari
