#include "engine/core/engine.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_raycaster.h"
#include "tests/scenes/layout_checks.h"
#include "tests/scenes/layout_items.h"

namespace tuvari::test {
namespace {

// Where a control is tapped inside, as fractions of its shown box; its edges
// are tapped all round, this far in and this far apart (pixels).
constexpr float kTapPoints[] = {0.15f, 0.5f, 0.85f};
constexpr float kEdgeInset = 1.5f;
constexpr float kEdgeStep = 4;

// Inside on a grid, and all round just inside the edges, where a neighbour's box would reach in.
std::vector<Vector2> TapPoints(const Box& box) {
  std::vector<Vector2> points;
  for (float fy : kTapPoints)
    for (float fx : kTapPoints) points.push_back({box.x0 + (box.x1 - box.x0) * fx, box.y0 + (box.y1 - box.y0) * fy});
  const Box edges{box.x0 + kEdgeInset, box.y0 + kEdgeInset, box.x1 - kEdgeInset, box.y1 - kEdgeInset};
  if (edges.Empty()) return points;
  for (float x = edges.x0; x < edges.x1 + kEdgeStep; x += kEdgeStep) {
    points.push_back({std::min(x, edges.x1), edges.y0});
    points.push_back({std::min(x, edges.x1), edges.y1});
  }
  for (float y = edges.y0; y < edges.y1 + kEdgeStep; y += kEdgeStep) {
    points.push_back({edges.x0, std::min(y, edges.y1)});
    points.push_back({edges.x1, std::min(y, edges.y1)});
  }
  return points;
}

// Who takes a tap somewhere on the control, when it is not the control.
std::optional<std::string> TapTaker(Engine& engine, Selectable& control, const Box& box) {
  for (Vector2 at : TapPoints(box)) {
    GameObject* hit = UiRaycaster::RaycastTopmost(engine, at);
    if (hit && IsUnder(*hit, control.GetGameObject())) continue;
    return (hit ? "taps go to " + PathOf(*hit) : std::string("nothing takes taps")) + " at " + Describe(at);
  }
  return std::nullopt;
}

bool Nested(const ShownControl& x, const ShownControl& y) {
  return IsUnder(x.control->GetGameObject(), y.control->GetGameObject()) ||
         IsUnder(y.control->GetGameObject(), x.control->GetGameObject());
}

}  // namespace

void CheckControls(const ShownScreen& screen, Findings& findings) {
  for (const ShownControl& shown : screen.Controls()) {
    if (!screen.Screen().Contains(shown.box, kSlack))
      findings.push_back("control leaves the screen: " + shown.name + " at " + Describe(shown.box));
    if (std::optional<std::string> taker =
            TapTaker(screen.GetEngine(), *shown.control, shown.box.Intersect(screen.Screen())))
      findings.push_back("control is covered: " + shown.name + ", " + *taker);
  }
}

// Two controls sharing a stretch of the screen, even a thin one: a tap there
// reaches only the upper one. Controls on a dialog over others are a layer above them.
void CheckControlOverlaps(const ShownScreen& screen, Findings& findings) {
  const std::vector<ShownControl>& controls = screen.Controls();
  for (size_t a = 0; a < controls.size(); ++a)
    for (size_t b = a + 1; b < controls.size(); ++b) {
      const ShownControl& x = controls[a];
      const ShownControl& y = controls[b];
      if (Nested(x, y) || screen.CoversScreen(x.box) || screen.CoversScreen(y.box) || !x.box.Overlaps(y.box, kSlack))
        continue;
      const Box shared = x.box.Intersect(y.box);
      if (screen.Covered(shared, std::min(x.order, y.order), std::max(x.order, y.order))) continue;
      findings.push_back("controls overlap: " + x.name + " and " + y.name + " at " + Describe(shared));
    }
}

}  // namespace tuvari::test
