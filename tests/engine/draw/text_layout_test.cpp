/*
 * Exercises LayOutText, which turns a list of text, sprite and line-break spans into placed pieces
 * with a line number, an origin and a total size. The tests build spans and options with small
 * helpers and pass them through the fixture's Lay, which measures with EstimatedMetrics, so the
 * expected numbers can be worked out by hand from character counts. Origins are baselines with y
 * growing downwards. The last test leaves layout aside and checks FontMetrics against a real font,
 * when one is installed.
 */
#include "engine/draw/text_layout.h"

#include <gtest/gtest.h>

#include "engine/draw/font_library.h"
#include "engine/draw/font_metrics.h"
#include "engine/render/sprite_library.h"

namespace tuvari::test {
namespace {

// Estimated metrics at size 10: every character 5 wide, ascent 8, descent 2.
TextSpan Words(std::string text, float size = 10) {
  TextSpan s;
  s.text = std::move(text);
  s.style.size = size;
  return s;
}

TextSpan Icon(float size = 10) {
  TextSpan s;
  s.kind = TextSpan::Kind::Sprite;
  s.style.size = size;
  s.sprite = SpriteLibrary::Get("icon_feather");  // square
  return s;
}

TextSpan Break(float size = 10) {
  TextSpan s;
  s.kind = TextSpan::Kind::LineBreak;
  s.style.size = size;
  return s;
}

TextLayoutOptions Box(float width, float height, bool wrap = true) {
  TextLayoutOptions o;
  o.size = {width, height};
  o.wrap = wrap;
  // With a spacing of 1 the line pitch equals the font size, so baselines of size 10 lines lie 10
  // apart.
  o.lineSpacing = 1;
  return o;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  TextLayout Lay(const std::vector<TextSpan>& spans, const TextLayoutOptions& options) {
    return LayOutText(spans, options, metrics);
  }
  EstimatedMetrics metrics;
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndDropsTheSpacesAtTheBreak) {
  // Seven characters with the inner space take 35 of the 40 units, and adding " ccc" would need
  // 55. The width of 35 also shows that the space at the break is not counted.
  const TextLayout t = Lay({Words("aaa bbb ccc")}, Box(40, 100));
  ASSERT_EQ(t.lineCount, 2);
  ASSERT_EQ(t.pieces.size(), 2u);
  EXPECT_EQ(t.pieces[0].text, "aaa bbb");
  EXPECT_EQ(t.pieces[1].text, "ccc");
  EXPECT_FLOAT_EQ(t.pieces[1].origin.x, 0);
  EXPECT_FLOAT_EQ(t.pieces[1].origin.y - t.pieces[0].origin.y, 10);
  EXPECT_FLOAT_EQ(t.size.x, 35);
  EXPECT_FLOAT_EQ(t.size.y, 20);
}

TEST_F(TextLayoutTest, WithoutWrapOneLongLineOverflows) {
  const TextLayout t = Lay({Words("aaa bbb ccc")}, Box(40, 100, false));
  EXPECT_EQ(t.lineCount, 1);
  EXPECT_FLOAT_EQ(t.size.x, 55);
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineStandsAlone) {
  // The ten b's need 50 units in a 20 unit line. Without breakLongWords the word stays whole and
  // overflows, and "c" has to start a third line.
  const TextLayout t = Lay({Words("a bbbbbbbbbb c")}, Box(20, 100));
  ASSERT_EQ(t.lineCount, 3);
  EXPECT_EQ(t.pieces[1].text, "bbbbbbbbbb");
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineBreaksBetweenCharactersWhenAsked) {
  struct Case {
    std::vector<TextSpan> spans;
    float width;
    std::vector<std::string> lines;
  };
  // Each case gives the spans, the box width and the text expected on each line. At 5 units a
  // character, a width of 20 holds four characters and 30 holds six. In the second case the rest
  // of the long word, "bbbb", still has room for " c", which makes exactly 30.
  const Case cases[] = {
      {{Words("aaaaaaaaaa")}, 20, {"aaaa", "aaaa", "aa"}},
      {{Words("a bbbbbbbbbb c")}, 30, {"a", "bbbbbb", "bbbb c"}},  // on a line of its own first
      {{Words("ab cd")}, 25, {"ab cd"}},                            // words that fit keep breaking at spaces only
      {{Words("ab cdefg")}, 20, {"ab", "cdef", "g"}},
      {{Words("x"), Words("yyyyyy")}, 20, {"xyyy", "yyy"}},         // across spans of one word
      {{Words("\xC3\xA9\xC3\xA9\xC3\xA9")}, 10, {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},  // whole characters only
      {{Words("aaaa")}, 3, {"a", "a", "a", "a"}},                   // one character a line when none fits
  };
  for (const Case& c : cases) {
    TextLayoutOptions options = Box(c.width, 100);
    options.breakLongWords = true;
    const TextLayout t = Lay(c.spans, options);
    // Pieces are joined by line number because one line can hold several, as when "x" and "yyyyyy"
    // come from separate spans.
    std::vector<std::string> lines(static_cast<size_t>(t.lineCount));
    for (const PlacedSpan& piece : t.pieces) lines[static_cast<size_t>(piece.line)] += piece.text;
    EXPECT_EQ(lines, c.lines) << c.width;
    // Below 5 units not even one character fits, yet each line still takes one, so the width bound
    // can't hold for the case of width 3.
    if (c.width >= 5) {
      EXPECT_LE(t.size.x, c.width);
    }
  }
}

TEST_F(TextLayoutTest, AnInlineSpriteSticksToTheWordBeforeIt) {
  // "+ <sprite=0>" keeps its space; "x+<sprite=0>" with no space never splits.
  TextLayout t = Lay({Words("+ "), Icon()}, Box(100, 20));
  // "+ " is two characters, so the icon starts at 10. Being square, it is as wide as it is tall,
  // 10 at size 10.
  ASSERT_EQ(t.pieces.size(), 2u);
  EXPECT_EQ(t.pieces[1].kind, TextSpan::Kind::Sprite);
  EXPECT_FLOAT_EQ(t.pieces[1].origin.x, 10);
  EXPECT_FLOAT_EQ(t.pieces[1].width, 10);
  EXPECT_FLOAT_EQ(t.pieces[1].bottom - t.pieces[1].top, 10);
  // "aaaaaa x+" fills the 45 units exactly, and the icon would bring it to 55. The break goes back
  // to the space, so "x+" and the icon move down together.
  t = Lay({Words("aaaaaa x+"), Icon()}, Box(45, 100));
  ASSERT_EQ(t.lineCount, 2);
  EXPECT_EQ(t.pieces[1].text, "x+");
  EXPECT_EQ(t.pieces[2].line, 1);
  EXPECT_FLOAT_EQ(t.pieces[2].origin.x, 10);
}

TEST_F(TextLayoutTest, LineBreaksAndSizesSetTheLineHeights) {
  // "{0}<size=135%> <sprite=0></size>\nMIN": the big line is taller.
  const TextLayout t = Lay({Words("12"), Words(" ", 20), Icon(20), Break(), Words("MIN")}, Box(100, 100));
  ASSERT_EQ(t.lineCount, 2);
  // The first line takes the height of its largest span, 20, and the second adds 10 for "MIN".
  EXPECT_FLOAT_EQ(t.size.y, 30);
  const PlacedSpan& min = t.pieces.back();
  EXPECT_EQ(min.text, "MIN");
  EXPECT_EQ(min.line, 1);
  EXPECT_FLOAT_EQ(min.origin.y, 20 + 8);  // second line's top plus its ascent
}

TEST_F(TextLayoutTest, EmptyLinesKeepTheirHeight) {
  // Two breaks in a row leave a line with no text piece. It still counts in lineCount and adds 10
  // to the height.
  const TextLayout t = Lay({Words("a"), Break(), Break(), Words("b")}, Box(100, 100));
  EXPECT_EQ(t.lineCount, 3);
  EXPECT_FLOAT_EQ(t.size.y, 30);
}

struct AlignCase {
  float horizontal, vertical;
  Vector2 origin;  // of "ab" (10 x 10) in a 100 x 50 box
};

TEST_F(TextLayoutTest, AlignmentPlacesEachLineAndTheBlock) {
  // The alignment factor multiplies the free space: 100 - 10 = 90 across and 50 - 10 = 40 down. A
  // half gives x = 45 and a top of 20, and the ascent of 8 then puts the baseline at 28.
  const AlignCase cases[] = {
      {0, 0, {0, 8}}, {0.5f, 0, {45, 8}}, {1, 0, {90, 8}}, {0, 0.5f, {0, 28}}, {1, 1, {90, 48}},
  };
  for (const AlignCase& c : cases) {
    TextLayoutOptions o = Box(100, 50);
    o.horizontal = c.horizontal;
    o.vertical = c.vertical;
    const TextLayout t = Lay({Words("ab")}, o);
    EXPECT_FLOAT_EQ(t.pieces[0].origin.x, c.origin.x) << c.horizontal << "," << c.vertical;
    EXPECT_FLOAT_EQ(t.pieces[0].origin.y, c.origin.y) << c.horizontal << "," << c.vertical;
  }
}

TEST_F(TextLayoutTest, VerticalOffsetRaisesAPiece) {
  TextSpan raised = Words("b");
  raised.verticalOffset = 3;
  const TextLayout t = Lay({Words("a"), raised}, Box(100, 100));
  // As y grows downwards, the raised piece has the smaller y, 3 less than its neighbour on the
  // same line.
  EXPECT_FLOAT_EQ(t.pieces[0].origin.y - t.pieces[1].origin.y, 3);
}

TEST(FontMetricsTest, TheInterfaceFontMeasuresRealGlyphWidths) {
  FontLibrary& fonts = FontLibrary::Shared();
  if (!fonts.Available()) GTEST_SKIP() << "DejaVu Sans is not installed";
  FontMetrics one(fonts, 1), two(fonts, 2);
  const TextStyle style{36, false, false};
  EXPECT_GT(one.Width("WWW", style), one.Width("iii", style));
  // Measured at the drawn pixel size, given back in the same local units.
  EXPECT_NEAR(two.Width("Hello", style), one.Width("Hello", style), one.Width("Hello", style) * 0.05f);
  EXPECT_GT(one.Ascent(style), 0);
  EXPECT_GT(one.Descent(style), 0);
  EXPECT_GT(one.Width("Hi", {36, true, false}), one.Width("Hi", style));
}

}  // namespace
}  // namespace tuvari::test
