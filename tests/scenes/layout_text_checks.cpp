#include <cstdio>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "tests/scenes/layout_checks.h"
#include "tests/scenes/layout_items.h"
#include "tests/scenes/text_contrast.h"

namespace tuvari::test {
namespace {

// The least a shown text must read at against what is drawn behind it (the floor for large text).
constexpr float kReadable = 3;

// Where two texts' letters overlap, unless a panel drawn between them hides the lower ones there.
std::optional<Box> Overlap(const ShownScreen& screen, const ShownText& lower, const ShownText& upper) {
  for (const Box& x : lower.letters)
    for (const Box& y : upper.letters)
      if (x.Overlaps(y, kSlack) && !screen.Covered(x.Intersect(y), lower.order, upper.order)) return x.Intersect(y);
  return std::nullopt;
}

std::string Reading(const Legibility& read) {
  char text[160];
  std::snprintf(text, sizeof text, "%.2f:1 (letters at luminance %.2f over %.2f, %.0f:1 needed)", read.ratio,
                read.letters, read.behind, kReadable);
  return text;
}

}  // namespace

void CheckTexts(const ShownScreen& screen, Findings& findings) {
  for (const ShownText& text : screen.Texts()) {
    if (text.misfit) findings.push_back("text does not fit its box: " + text.label + ", " + *text.misfit);
    for (const Box& letters : text.letters)
      if (!screen.Screen().Contains(letters, kSlack)) {
        findings.push_back("text leaves the screen: " + text.label + " at " + Describe(letters));
        break;
      }
  }
}

void CheckTextOverlaps(const ShownScreen& screen, Findings& findings) {
  const std::vector<ShownText>& texts = screen.Texts();
  for (size_t a = 0; a < texts.size(); ++a)
    for (size_t b = a + 1; b < texts.size(); ++b)
      if (std::optional<Box> where = Overlap(screen, texts[a], texts[b]))
        findings.push_back("texts overlap: " + texts[a].label + " and " + texts[b].label + " at " + Describe(*where));
}

// A text's letters over a control it is not part of: the two read as one, or
// the text hides the control's own label. A full-screen backdrop is a layer.
void CheckTextsOverControls(const ShownScreen& screen, Findings& findings) {
  for (const ShownText& text : screen.Texts())
    for (const ShownControl& shown : screen.Controls()) {
      if (IsUnder(text.item->text->GetGameObject(), shown.control->GetGameObject())) continue;
      if (screen.CoversScreen(shown.box)) continue;
      for (const Box& letters : text.letters)
        if (letters.Overlaps(shown.box, kSlack)) {
          findings.push_back("text lies over a control: " + text.label + " over " + shown.name + " at " +
                             Describe(letters.Intersect(shown.box)));
          break;
        }
    }
}

void CheckLegibility(const ShownScreen& screen, Findings& findings) {
  std::vector<TextToRead> texts;
  for (const ShownText& text : screen.Texts()) {
    TextToRead read{text.item->text, {}};
    for (const Box& letters : text.letters) read.letters.push_back(letters.ToRect());
    texts.push_back(std::move(read));
  }
  const std::vector<std::optional<Legibility>> read = ReadTexts(screen.GetEngine(), texts);
  for (size_t i = 0; i < read.size(); ++i)
    if (read[i] && read[i]->ratio < kReadable) {
      const ShownText& text = screen.Texts()[i];
      findings.push_back("text can't be read: " + text.label + " at " + Describe(Box::Around(text.letters)) + ", " +
                         Reading(*read[i]));
    }
}

}  // namespace tuvari::test
