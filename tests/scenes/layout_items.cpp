/*
 * Reads one frame of the interface into screen boxes that layout checks can compare. The
 * ShownScreen constructor brings the canvases up to date, collects the draw items, picks the
 * panels out of them, and then uses those panels to drop texts and controls that are covered. An
 * item's index in items_ is its drawing order throughout, and texts point into that list, so it
 * must not be resized or reordered afterwards. Texts are laid out again in local units and mapped
 * to pixels piece by piece, while controls take their box from their transform.
 */
#include "tests/scenes/layout_items.h"

#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/draw/font_library.h"
#include "engine/draw/font_metrics.h"
#include "engine/draw/text_layout.h"
#include "engine/draw/ui_text_spans.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace tuvari::test {
namespace {

// A panel at least this opaque hides what lies under it.
constexpr float kOpaque = 0.9f;
// A full-screen backdrop at least this opaque is a modal layer.
constexpr float kBackdrop = 0.3f;

// A text as a finding quotes it, one finding to a line.
std::string OnOneLine(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out;
}

// Maps the text layout's coordinates (local units from the box's top-left
// corner, y downwards) onto the screen through the item's drawn corners.
class LayoutToScreen {
 public:
  // Divides by the rect's width and height, so both must be above zero; LayOutShown checks that
  // first. Corner 0 is the bottom left, 1 the top left and 3 the bottom right, which makes ex_ and
  // ey_ the screen steps for one local unit right and up, rotation included.
  LayoutToScreen(const UiDrawItem& item, Rect rect) : origin_(item.corners[0]), height_(rect.height) {
    ex_ = (item.corners[3] - item.corners[0]) / rect.width;
    ey_ = (item.corners[1] - item.corners[0]) / rect.height;
  }
  // The length of the horizontal step, so a rotated item still gives its true scale.
  float PixelsPerUnit() const { return std::sqrt(ex_.x * ex_.x + ex_.y * ex_.y); }
  Box Map(float left, float top, float right, float bottom) const {
    return Box::Around({Point(left, bottom), Point(left, top), Point(right, top), Point(right, bottom)});
  }

 private:
  // Layout y grows downwards from the top while ey_ points up from the bottom corner, hence the
  // flip: in a box 40 high, y = 10 lies 30 units above the origin.
  Vector2 Point(float x, float y) const { return origin_ + ex_ * x + ey_ * (height_ - y); }
  Vector2 origin_, ex_, ey_;
  float height_;
};

// Lays a text out as the renderer does and measures its pieces against its box.
std::optional<ShownText> LayOutShown(const UiDrawItem& item, size_t order) {
  // The caller must pass an item that has a text.
  Text& text = *item.text;
  const std::string visible = text.GetVisibleText();
  if (visible.find_first_not_of(" \n") == std::string::npos) return std::nullopt;
  const Rect rect = text.GetRectTransform().GetRect();
  if (rect.width <= 0 || rect.height <= 0) return std::nullopt;
  const LayoutToScreen toScreen(item, rect);
  const float ppu = toScreen.PixelsPerUnit();
  // Also guards the division by ppu for the slack below.
  if (ppu <= 0) return std::nullopt;
  FontMetrics metrics(FontLibrary::Shared(), ppu);
  const TextLayoutOptions options = TextOptionsOf(text, rect.size());
  const TextLayout layout = LayOutText(TextSpansOf(text, text.GetRuns(), Color::White()), options, metrics);

  ShownText shown;
  // Points into the caller's list rather than copying the item.
  shown.item = &item;
  shown.order = order;
  shown.label = "\"" + OnOneLine(visible) + "\" (" + PathOf(text.GetGameObject()) + ")";
  // The slack is in screen pixels but the fit is tested in local units: at 2 pixels per unit, 1
  // pixel is 0.5 units.
  const float slack = kSlack / ppu;
  // The free height is shared out by the vertical alignment. A block 30 high in a box of 20 with
  // alignment 0.5 starts at -5, so it sticks out at both ends.
  const float blockTop = (rect.height - layout.size.y) * options.vertical;
  bool fits =
      layout.size.x <= rect.width + slack && blockTop >= -slack && blockTop + layout.size.y <= rect.height + slack;
  const std::optional<Box> clip = item.clip ? std::optional<Box>(Box::Of(*item.clip)) : std::nullopt;
  for (const PlacedSpan& piece : layout.pieces) {
    if (piece.kind == TextSpan::Kind::LineBreak) continue;
    // A run of spaces draws nothing, so it neither counts as letters nor spoils the fit.
    if (piece.kind == TextSpan::Kind::Text && piece.text.find_first_not_of(' ') == std::string::npos) continue;
    const bool sprite = piece.kind == TextSpan::Kind::Sprite;
    // Text pieces are placed by their baseline, and with y downwards the ascent is subtracted and
    // the descent added.
    const float top = piece.origin.y + (sprite ? piece.top : -metrics.Ascent(piece.style));
    const float bottom = piece.origin.y + (sprite ? piece.bottom : metrics.Descent(piece.style));
    const float left = piece.origin.x, right = piece.origin.x + piece.width;
    // Tested before the mask is applied, so text cut by a scrolling mask is not a misfit for that
    // reason alone.
    fits = fits && left >= -slack && right <= rect.width + slack && top >= -slack && bottom <= rect.height + slack;
    Box box = toScreen.Map(left, top, right, bottom);
    if (clip) box = box.Intersect(*clip);
    if (!box.Empty()) shown.letters.push_back(box);
  }
  if (shown.letters.empty()) return std::nullopt;
  if (!fits) {
    char size[96];
    std::snprintf(size, sizeof size, "%.0f x %.0f in a box of %.0f x %.0f", layout.size.x, layout.size.y, rect.width,
                  rect.height);
    shown.misfit = std::to_string(layout.lineCount) + " line(s) of " + size;
  }
  return shown;
}

bool IsControl(const Selectable& s) {
  // A slider that cannot be moved only displays a value, so it is no control; the other kinds
  // count whatever their state.
  if (const auto* slider = dynamic_cast<const Slider*>(&s)) return slider->interactable;
  return dynamic_cast<const Button*>(&s) || dynamic_cast<const Toggle*>(&s) || dynamic_cast<const InputField*>(&s);
}

}  // namespace

Box Box::Around(const std::array<Vector2, 4>& corners) {
  // Starts from a real corner, since a zero box would stretch the result to the screen's origin.
  Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (Vector2 c : corners) b = {std::min(b.x0, c.x), std::min(b.y0, c.y), std::max(b.x1, c.x), std::max(b.y1, c.y)};
  return b;
}

Box Box::Around(const std::vector<Box>& boxes) {
  // An empty list gives the zero box, which Empty() reports as empty.
  Box around = boxes.empty() ? Box{} : boxes.front();
  for (const Box& b : boxes)
    around = {std::min(around.x0, b.x0), std::min(around.y0, b.y0), std::max(around.x1, b.x1),
              std::max(around.y1, b.y1)};
  return around;
}

std::string Describe(const Box& b) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.0f,%.0f)-(%.0f,%.0f)", b.x0, b.y0, b.x1, b.y1);
  return text;
}

std::string Describe(Vector2 p) {
  char text[48];
  std::snprintf(text, sizeof text, "(%.0f,%.0f)", p.x, p.y);
  return text;
}

std::string PathOf(const GameObject& object) {
  std::string path = object.GetName();
  for (const GameObject* p = object.GetParent(); p; p = p->GetParent()) path = p->GetName() + "/" + path;
  // The longer prefix must come first: "Interface/UIParent/Shop" becomes "Shop", where the shorter
  // one would leave "UIParent/Shop".
  for (const char* shared : {"Interface/UIParent/", "Interface/"})
    if (path.rfind(shared, 0) == 0) return path.substr(std::string(shared).size());
  return path;
}

bool IsUnder(const GameObject& object, const GameObject& ancestor) {
  // The walk starts at the object itself, so an object counts as under itself.
  for (const GameObject* o = &object; o; o = o->GetParent())
    if (o == &ancestor) return true;
  return false;
}

Box ShownBox(const UiDrawItem& item) {
  Box box = Box::Around(item.corners);
  // A mask that misses the item leaves a box with crossed edges, which callers recognise through
  // Empty().
  if (item.clip) box = box.Intersect(Box::Of(*item.clip));
  return box;
}

bool IsBox(Image& image) {
  const SpriteRef& sprite = image.GetSprite();
  if (image.type == Image::Type::Filled) return false;
  return !sprite || (image.type == Image::Type::Sliced && sprite->HasBorder() && sprite->label.empty());
}

ShownScreen::ShownScreen(Engine& engine, std::vector<GameObject*> roots) : engine_(engine), roots_(std::move(roots)) {
  // Set before the panels are sought, because IsPanel compares translucent boxes with the screen.
  screen_ = {0, 0, static_cast<float>(engine.GetScreen().width), static_cast<float>(engine.GetScreen().height)};
  // Must precede the collection, so that the items carry current positions.
  Canvas::ForceUpdateCanvases();
  items_ = CollectUiDrawItems(engine_);
  for (size_t i = 0; i < items_.size(); ++i)
    if (IsPanel(items_[i])) panels_.push_back({i, ShownBox(items_[i])});
  // Needs the complete panel list, since Hidden looks for panels drawn later than the text.
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].text && items_[i].Visible() && InScope(items_[i].text->GetGameObject()))
      if (std::optional<ShownText> text = LayOutShown(items_[i], i); text && !Hidden(text->letters, i))
        texts_.push_back(std::move(*text));
  for (Selectable* control : engine_.FindObjectsOfType<Selectable>()) {
    if (!control->IsActiveAndEnabled() || !IsControl(*control) || !InScope(control->GetGameObject())) continue;
    if (std::optional<ShownControl> shown = Shown(*control)) controls_.push_back(std::move(*shown));
  }
}

bool ShownScreen::InScope(const GameObject& object) const {
  return roots_.empty() ||
         std::any_of(roots_.begin(), roots_.end(), [&](const GameObject* root) { return IsUnder(object, *root); });
}

// A panel: a plain or sliced box (not an icon's picture) that hides what it covers.
bool ShownScreen::IsPanel(const UiDrawItem& item) const {
  if (!item.image || !item.Visible()) return false;
  const SpriteRef& sprite = item.image->GetSprite();
  if (sprite && !sprite->HasBorder()) return false;
  if (item.color.a >= kOpaque) return true;
  // At alpha 0.5 a full-screen backdrop is a panel, while a smaller box is not.
  return item.color.a >= kBackdrop && CoversScreen(ShownBox(item));
}

bool ShownScreen::Covered(const Box& box, size_t order, size_t before) const {
  // panels_ was filled by rising index, which the binary search relies on. Both ends are
  // exclusive: with panels at 3, 7 and 12, order 3 and before 12 leave only 7. One panel must
  // contain the whole box; two that cover it jointly do not count.
  auto panel =
      std::upper_bound(panels_.begin(), panels_.end(), order, [](size_t at, const Panel& p) { return at < p.order; });
  for (; panel != panels_.end() && panel->order < before; ++panel)
    if (panel->box.Contains(box, 0)) return true;
  return false;
}

bool ShownScreen::Hidden(const std::vector<Box>& boxes, size_t order) const {
  // One uncovered piece is enough to keep a text shown.
  return std::all_of(boxes.begin(), boxes.end(), [&](const Box& b) { return Covered(b, order, items_.size()); });
}

// The control as it is shown, or nothing when no part of it is.
std::optional<ShownControl> ShownScreen::Shown(Selectable& control) const {
  auto* rect = control.GetComponent<RectTransform>();
  if (!rect) return std::nullopt;
  const auto corners = rect->GetWorldCorners();
  UiDrawItem probe;
  for (size_t i = 0; i < corners.size(); ++i) probe.corners[i] = corners[i].XY();
  probe.clip = RectMask2D::ClipRectFor(control.GetGameObject());
  const Box box = ShownBox(probe);
  if (box.Empty()) return std::nullopt;
  // Drawn where its first graphic is drawn; hidden when a later panel covers it.
  size_t order = items_.size();
  for (size_t i = 0; i < items_.size(); ++i)
    if (IsUnder(items_[i].graphic->GetGameObject(), control.GetGameObject())) {
      order = i;
      break;
    }
  // Without a graphic under it the control is not drawn at all. The part beyond the screen is cut
  // off first, because a full-screen panel could not contain it: on a screen 1920 wide, a control
  // from 1900 to 2000 is tested as 1900 to 1920.
  if (order == items_.size() || Covered(box.Intersect(screen_), order, items_.size())) return std::nullopt;
  return ShownControl{&control, box, order, PathOf(control.GetGameObject())};
}

}  // namespace tuvari::test
