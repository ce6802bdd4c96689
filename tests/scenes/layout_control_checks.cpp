#include "engine/core/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_raycaster.h"
#include "tests/scenes/layout_checks.h"
#include "tests/scenes/layout_items.h"

namespace tuvari::test {
namespace {

// Where a control is tapped inside, as fractions of its shown box.
constexpr float kTapPoints[] = {0.15f, 0.5f, 0.85f};

// Inside on a grid, and in the middle of every stretch where another item
// that takes taps reaches onto the control, however thin (beyond a pixel's
// rounding): if anything but the control takes taps there, it takes them at
// that stretch's middle.
std::vector<Vector2> TapPoints(const ShownScreen& screen, const ShownControl& shown, const Box& box) {
  std::vector<Vector2> points;
  for (float fy : kTapPoints)
    for (float fx : kTapPoints) points.push_back({box.x0 + (box.x1 - box.x0) * fx, box.y0 + (box.y1 - box.y0) * fy});
  for (const UiDrawItem& item : screen.Items()) {
    if (!item.graphic->raycastTarget || IsUnder(item.graphic->GetGameObject(), shown.control->GetGameObject())) continue;
    const Box other = ShownBox(item);
    const Box shared = other.Intersect(box);
    if (other.Overlaps(box, kSlack) && !shared.Contains(box, 0)) points.push_back(shared.Centre());
  }
  return points;
}

// Who takes a tap somewhere on the control, when it is not the control.
std::optional<std::string> TapTaker(const ShownScreen& screen, const ShownControl& shown, const Box& box) {
  for (Vector2 at : TapPoints(screen, shown, box)) {
    GameObject* hit = UiRaycaster::RaycastTopmost(screen.GetEngine(), at);
    if (hit && IsUnder(*hit, shown.control->GetGameObject())) continue;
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
    if (std::optional<std::string> taker = TapTaker(screen, shown, shown.box.Intersect(screen.Screen())))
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
