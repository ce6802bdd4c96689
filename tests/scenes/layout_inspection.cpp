/*
 * Runs the layout checks over one ShownScreen and gathers what they find in a single list, for the
 * whole interface or for chosen roots. It also lays out single texts in local units and maps the
 * result to screen pixels, so tests can compare letters and sprites with boxes.
 */
#include "tests/scenes/layout_inspection.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/draw/font_library.h"
#include "engine/draw/font_metrics.h"
#include "engine/draw/text_layout.h"
#include "engine/draw/ui_text_spans.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/scenes/layout_checks.h"
#include "tests/scenes/layout_items.h"

namespace tuvari::test {
namespace {

// The call order is the order of the findings, so a caller that prints only the first few sees
// text faults before legibility ones.
std::vector<std::string> Inspect(const ShownScreen& screen) {
  Findings findings;
  CheckTexts(screen, findings);
  CheckTextOverlaps(screen, findings);
  CheckTextsOverControls(screen, findings);
  CheckPicturesOverTexts(screen, findings);
  CheckControls(screen, findings);
  CheckControlOverlaps(screen, findings);
  CheckEmptyPlates(screen, findings);
  CheckDialog(screen, findings);
  CheckLegibility(screen, findings);
  return findings;
}

}  // namespace

std::vector<std::string> InspectLayout(Engine& engine) { return Inspect(ShownScreen(engine, {})); }

std::vector<std::string> LayoutFaults(const std::vector<GameObject*>& roots) {
  // An empty list has no front() to take the engine from, and passed on it would mean the whole
  // interface, as in InspectLayout.
  if (roots.empty()) return {};
  return Inspect(ShownScreen(roots.front()->GetEngine(), roots));
}
std::vector<std::string> LayoutFaults(GameObject& root) { return LayoutFaults(std::vector<GameObject*>{&root}); }

std::string Listed(const std::vector<std::string>& findings) {
  std::string out;
  for (const std::string& f : findings) out += "\n  " + f;
  return out;
}

std::string Describe(const Rect& r) { return Describe(Box::Of(r)); }
Rect ScreenRectOf(GameObject& object) { return object.GetComponent<RectTransform>()->GetWorldRect(); }
float SharedArea(const Rect& a, const Rect& b) { return Box::Of(a).Intersect(Box::Of(b)).Area(); }
bool Inside(const Rect& inner, const Rect& outer, float slack) { return Box::Of(outer).Contains(Box::Of(inner), slack); }

Rect LaidOutText::Sprite(size_t n) const {
  for (const PlacedSpan& piece : layout.pieces)
    if (piece.kind == TextSpan::Kind::Sprite && n-- == 0)
      return Place(piece.origin.x, piece.origin.y + piece.top, piece.width, piece.bottom - piece.top);
  return box;
}

Rect LaidOutText::Place(float x, float y, float width, float height) const {
  // Layout y runs down and screen y up. With yMax 130, scale 0.5, y 10 and height 20, the
  // rectangle spans 115 to 125.
  return {box.xMin() + x * scale, box.yMax() - (y + height) * scale, width * scale, height * scale};
}

LaidOutText LayOut(Text& text) {
  RectTransform& rect = text.GetRectTransform();
  const Rect local = rect.GetRect();
  LaidOutText out;
  out.box = rect.GetWorldRect();
  // A box 300 units wide drawn 150 pixels wide gives 0.5; zero width falls back to 1 to avoid
  // dividing by zero.
  out.scale = local.width > 0 ? out.box.width / local.width : 1;
  FontMetrics metrics(FontLibrary::Shared(), out.scale);
  out.layout = LayOutText(TextSpansOf(text, text.GetRuns(), Color::White()), TextOptionsOf(text, local.size()), metrics);
  float left = local.width * HorizontalFraction(text.alignment), right = left;
  // Starts the ends swapped so the pieces pull them apart; without pieces both stay at the
  // alignment point and the ink has no width.
  if (!out.layout.pieces.empty()) left = local.width, right = 0;
  for (const PlacedSpan& piece : out.layout.pieces) {
    left = std::min(left, piece.origin.x);
    right = std::max(right, piece.origin.x + piece.width);
  }
  // Negative when the lines are taller than the box: 48 in 40 at fraction 0.5 gives -4, so the ink
  // sticks out at both ends and Fits can see it.
  const float top = (local.height - out.layout.size.y) * VerticalFractionFromTop(text.alignment);
  out.ink = out.Place(left, top, right - left, out.layout.size.y);
  return out;
}

LaidOutText LayOut(GameObject& object) { return LayOut(*object.GetComponent<Text>()); }

}  // namespace tuvari::test
