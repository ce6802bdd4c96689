/*
 * Checks rich text by flattening run lists into one-line strings and comparing them with a table,
 * then checks how a Text component turns runs into sprites and colours and how rough sizes are
 * worked out. Describe builds those strings with Hex and Number, so a failed case shows both run
 * lists in readable form. The parser cases work on plain strings; the component test needs an
 * engine because its Text sits on a game object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace tuvari::test {
namespace {

// Each channel is rounded, not cut off, so an alpha read as 0x88 / 255 prints as 88 again despite
// float error. Channels must lie in 0 to 1 to fill exactly two digits.
std::string Hex(const Color& c) {
  char buffer[16];
  auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return buffer;
}

// %g drops trailing zeros, so 50 prints as "50", and its six significant digits hide float noise
// in products such as 0.1 * 40.
std::string Number(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

// One compact line per run list: T'text'@size, S<index>@size, N for a line
// break; "^offset", a colour, "b" and "i" follow when set.
std::string Describe(const std::vector<TextRun>& runs) {
  std::string out;
  for (const TextRun& run : runs) {
    if (!out.empty()) out += " | ";
    if (run.kind == TextRun::Kind::Text) out += "T'" + run.text + "'";
    // A name takes precedence over the index; the index is printed just for runs without a name.
    if (run.kind == TextRun::Kind::Sprite) out += "S" + (run.spriteName.empty() ? std::to_string(run.spriteIndex) : run.spriteName);
    if (run.kind == TextRun::Kind::LineBreak) {
      out += "N";
      // A break skips the size and style below, so these strings do not check them for breaks.
      continue;
    }
    out += "@" + Number(run.fontSize);
    if (run.verticalOffset != 0) out += "^" + Number(run.verticalOffset);
    // A run without a colour of its own prints nothing here, which keeps it distinct from one
    // tagged white, printed as #FFFFFFFF.
    if (run.color) out += Hex(*run.color);
    if (run.bold) out += "b";
    if (run.italic) out += "i";
  }
  return out;
}

struct ParseCase {
  const char* raw;
  const char* expected;  // at font size 40
};

TEST(RichTextTest, TagsBecomeRuns) {
  const ParseCase cases[] = {
      {"+ <sprite=0>", "T'+ '@40 | S0@40"},
      {"1.25K <sprite=0> / MIN", "T'1.25K '@40 | S0@40 | T' / MIN'@40"},
      {"<size=125%><sprite=0></size> 12,000", "S0@50 | T' 12,000'@40"},
      {"<sprite=6> SHARE <voffset=0.1em><size=70%><sprite=7></size></voffset> +1000",
       "S6@40 | T' SHARE '@40 | S7@28^4 | T' +1000'@40"},
      {"5<size=135%> <sprite=0></size>\nMIN", "T'5'@40 | T' '@54 | S0@54 | N | T'MIN'@40"},
      {"<color=#FF0000>HOT</color> cold", "T'HOT'@40#FF0000FF | T' cold'@40"},
      {"<color=white>A</color><color=#0f08>B</color>", "T'A'@40#FFFFFFFF | T'B'@40#00FF0088"},
      {"<color=\"#00FF0080\">x", "T'x'@40#00FF0080"},
      {"<size=20>small</size><size=1.5em>big", "T'small'@20 | T'big'@60"},
      {"<b>bold <i>both</i></b>", "T'bold '@40b | T'both'@40bi"},
      {"one<br>two\r\nthree", "T'one'@40 | N | T'two'@40 | N | T'three'@40"},
      {"<sprite index=3><sprite name=\"gem\">", "S3@40 | Sgem@40"},
      {"a <unknown> b", "T'a <unknown> b'@40"},
      {"5 < 6 and 7 > 3", "T'5 < 6 and 7 > 3'@40"},
      {"x <size=big>y", "T'x <size=big>y'@40"},
      {"<sprite=>", "T'<sprite=>'@40"},
      {"</size></color>plain", "T'plain'@40"},
      {"unclosed <b", "T'unclosed <b'@40"},
      {"", ""},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.raw);
    EXPECT_EQ(Describe(ParseRichText(c.raw, 40)), c.expected);
  }
}

// A line break comes back as a newline, while the sprite leaves nothing behind, not even a space.
TEST(RichTextTest, VisibleTextDropsTagsAndSprites) {
  EXPECT_EQ(VisibleText(ParseRichText("<size=125%><sprite=0></size> 1,000\nMIN", 40)), " 1,000\nMIN");
}

TEST(RichTextTest, TextComponentParsesOnlyWhenRichTextIsOn) {
  Engine engine;
  GameObject& object = CreateUiObject(engine, "Label", nullptr);
  auto* text = object.AddComponent<Text>();
  text->fontSize = 40;
  text->SetText("+ <sprite=0>");
  EXPECT_EQ(Describe(text->GetRuns()), "T'+ '@40 | S0@40");
  text->SetRichText(false);
  EXPECT_EQ(Describe(text->GetRuns()), "T'+ <sprite=0>'@40");
  text->SetRichText(true);
  // Both changes come before the next read, so one GetRuns call has to reflect the switch and the
  // size together.
  text->fontSize = 20;  // a new size re-parses
  EXPECT_EQ(Describe(text->GetRuns()), "T'+ '@20 | S0@20");

  auto gem = std::make_shared<Sprite>();
  gem->name = "gem";
  // Slot 0 is empty and gem sits at 1, so index 1 and the name gem lead to the same sprite, while
  // index 5 is past the end and gives null.
  text->inlineSprites = {nullptr, gem};
  text->SetText("<sprite=1><sprite=5><sprite name=gem>");
  const auto& runs = text->GetRuns();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(text->GetRunSprite(runs[0]), gem);
  EXPECT_EQ(text->GetRunSprite(runs[1]), nullptr);
  EXPECT_EQ(text->GetRunSprite(runs[2]), gem);

  // The tag's red is opaque, yet its run ends at alpha 0.5 because the component's alpha still
  // applies. The untagged y takes the component's colour as it is.
  text->SetColor(Color(1, 1, 1, 0.5f));
  text->SetText("<color=#FF0000>x</color>y");
  EXPECT_EQ(text->GetRunColor(text->GetRuns()[0]), Color(1, 0, 0, 0.5f));
  EXPECT_EQ(text->GetRunColor(text->GetRuns()[1]), text->GetColor());
}

// A width of 0 means no wrapping: 9 characters * 5 = 45. At width 30 the second word moves down
// and the space at the break is not counted, leaving 20 by 2 * 12. A final newline opens a third,
// empty line (36). With mixed sizes the tallest run sets the line: 10 + 5 wide, 20 high.
TEST(RichTextTest, RoughMetricsWrapAtWords) {
  const auto runs = ParsePlainText("AAAA BBBB", 10);  // 5 units per character, lines 12 high
  EXPECT_EQ(Text::EstimateSize(runs, 0, 1.2f), Vector2(45, 12));
  EXPECT_EQ(Text::EstimateSize(runs, 30, 1.2f), Vector2(20, 24));
  EXPECT_EQ(Text::EstimateSize(ParsePlainText("a\nb\n", 10), 0, 1.2f), Vector2(5, 36));
  EXPECT_EQ(Text::EstimateSize(ParseRichText("<size=200%>A</size>B", 10), 0, 1), Vector2(15, 20));
}

}  // namespace
}  // namespace tuvari::test
