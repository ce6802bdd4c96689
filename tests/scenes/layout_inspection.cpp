#include "tests/scenes/layout_inspection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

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
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_raycaster.h"

namespace tuvari::test {
namespace {

// Screen pixels a box may stray by before it counts (rounding of glyph sizes).
constexpr float kSlack = 1;
// A panel at least this opaque hides what lies under it.
constexpr float kOpaque = 0.9f;
// A full-screen backdrop at least this opaque is a modal layer.
constexpr float kBackdrop = 0.3f;
// Where a control is tapped, as fractions of its shown box.
constexpr float kTapPoints[] = {0.15f, 0.5f, 0.85f};

// A screen box, pixels from the bottom left.
struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  float Area() const { return Empty() ? 0 : (x1 - x0) * (y1 - y0); }
  Box Intersect(const Box& o) const { return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)}; }
  bool Overlaps(const Box& o, float margin) const {
    return std::min(x1, o.x1) - std::max(x0, o.x0) > margin && std::min(y1, o.y1) - std::max(y0, o.y0) > margin;
  }
  bool Contains(const Box& inner, float slack) const {
    return inner.x0 >= x0 - slack && inner.y0 >= y0 - slack && inner.x1 <= x1 + slack && inner.y1 <= y1 + slack;
  }
  static Box Of(Rect r) { return {r.xMin(), r.yMin(), r.xMax(), r.yMax()}; }
  static Box Around(const std::array<Vector2, 4>& corners) {
    Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (Vector2 c : corners) b = {std::min(b.x0, c.x), std::min(b.y0, c.y), std::max(b.x1, c.x), std::max(b.y1, c.y)};
    return b;
  }
};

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
  for (const char* shared : {"Interface/UIParent/", "Interface/"})
    if (path.rfind(shared, 0) == 0) return path.substr(std::string(shared).size());
  return path;
}

bool IsUnder(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* o = &object; o; o = o->GetParent())
    if (o == &ancestor) return true;
  return false;
}

// Maps the text layout's coordinates (local units from the box's top-left
// corner, y downwards) onto the screen through the item's drawn corners.
class LayoutToScreen {
 public:
  LayoutToScreen(const UiDrawItem& item, Rect rect) : origin_(item.corners[0]), height_(rect.height) {
    ex_ = (item.corners[3] - item.corners[0]) / rect.width;
    ey_ = (item.corners[1] - item.corners[0]) / rect.height;
  }
  float PixelsPerUnit() const { return std::sqrt(ex_.x * ex_.x + ex_.y * ex_.y); }
  Box Map(float left, float top, float right, float bottom) const {
    return Box::Around({Point(left, bottom), Point(left, top), Point(right, top), Point(right, bottom)});
  }

 private:
  Vector2 Point(float x, float y) const { return origin_ + ex_ * x + ey_ * (height_ - y); }
  Vector2 origin_, ex_, ey_;
  float height_;
};

// The text's pieces as the renderer lays them out, measured with `metrics`.
TextLayout LayOutPieces(Text& text, const TextLayoutOptions& options, FontMetrics& metrics) {
  return LayOutText(TextSpansOf(text, text.GetRuns(), Color::White()), options, metrics);
}

struct ShownText {
  const UiDrawItem* item = nullptr;
  size_t order = 0;
  std::string label;        // the visible text and the path
  std::vector<Box> letters;  // screen boxes of the laid-out pieces, inside the masks
  std::optional<std::string> misfit;
};

// Lays a text out as the renderer does and measures its pieces against its box.
std::optional<ShownText> LayOut(const UiDrawItem& item, size_t order) {
  Text& text = *item.text;
  const std::string visible = text.GetVisibleText();
  if (visible.find_first_not_of(" \n") == std::string::npos) return std::nullopt;
  const Rect rect = text.GetRectTransform().GetRect();
  if (rect.width <= 0 || rect.height <= 0) return std::nullopt;
  const LayoutToScreen toScreen(item, rect);
  const float ppu = toScreen.PixelsPerUnit();
  if (ppu <= 0) return std::nullopt;
  FontMetrics metrics(FontLibrary::Shared(), ppu);
  const TextLayoutOptions options = TextOptionsOf(text, rect.size());
  const TextLayout layout = LayOutPieces(text, options, metrics);

  ShownText shown;
  shown.item = &item;
  shown.order = order;
  shown.label = "\"" + visible + "\" (" + PathOf(text.GetGameObject()) + ")";
  const float slack = kSlack / ppu;
  const float blockTop = (rect.height - layout.size.y) * options.vertical;
  bool fits = layout.size.x <= rect.width + slack && blockTop >= -slack && blockTop + layout.size.y <= rect.height + slack;
  const std::optional<Box> clip = item.clip ? std::optional<Box>(Box::Of(*item.clip)) : std::nullopt;
  for (const PlacedSpan& piece : layout.pieces) {
    if (piece.kind == TextSpan::Kind::LineBreak) continue;
    if (piece.kind == TextSpan::Kind::Text && piece.text.find_first_not_of(' ') == std::string::npos) continue;
    const bool sprite = piece.kind == TextSpan::Kind::Sprite;
    const float top = piece.origin.y + (sprite ? piece.top : -metrics.Ascent(piece.style));
    const float bottom = piece.origin.y + (sprite ? piece.bottom : metrics.Descent(piece.style));
    const float left = piece.origin.x, right = piece.origin.x + piece.width;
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

// The screen box an item covers, inside its masks.
Box ShownBox(const UiDrawItem& item) {
  Box box = Box::Around(item.corners);
  if (item.clip) box = box.Intersect(Box::Of(*item.clip));
  return box;
}

// A control as it is shown: its box on screen and where it is drawn.
struct ShownControl {
  Selectable* control = nullptr;
  Box box;
  std::string name;
};

// A panel among the drawn items: where it is drawn and the box it hides.
struct ShownPanel {
  size_t order = 0;
  Box box;
};

class Inspector {
 public:
  // Findings about the items under the roots; about everything without roots.
  Inspector(Engine& engine, std::vector<GameObject*> roots) : engine_(engine), roots_(std::move(roots)) {
    screen_ = {0, 0, static_cast<float>(engine.GetScreen().width), static_cast<float>(engine.GetScreen().height)};
  }

  std::vector<std::string> Run() {
    Canvas::ForceUpdateCanvases();
    items_ = CollectUiDrawItems(engine_);
    for (size_t i = 0; i < items_.size(); ++i)
      if (IsPanel(items_[i])) panels_.push_back({i, ShownBox(items_[i])});
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i].text && items_[i].Visible() && InScope(items_[i].text->GetGameObject()))
        if (std::optional<ShownText> text = LayOut(items_[i], i); text && !Hidden(text->letters, i))
          texts_.push_back(std::move(*text));
    CollectControls();
    CheckTexts();
    CheckOverlaps();
    CheckTextsOverControls();
    CheckControls();
    return findings_;
  }

 private:
  bool InScope(const GameObject& object) const {
    return roots_.empty() ||
           std::any_of(roots_.begin(), roots_.end(), [&](const GameObject* root) { return IsUnder(object, *root); });
  }
  // A panel: a plain or sliced box (not an icon's picture) that hides what it covers.
  bool IsPanel(const UiDrawItem& item) const {
    if (!item.image || !item.Visible()) return false;
    const SpriteRef& sprite = item.image->GetSprite();
    if (sprite && !sprite->HasBorder()) return false;
    if (item.color.a >= kOpaque) return true;
    return item.color.a >= kBackdrop && ShownBox(item).Contains(screen_, 0);
  }
  // Whether a panel drawn after `order` (and before `before`) covers the box.
  bool Covered(const Box& box, size_t order, size_t before) const {
    auto panel = std::upper_bound(panels_.begin(), panels_.end(), order,
                                  [](size_t at, const ShownPanel& p) { return at < p.order; });
    for (; panel != panels_.end() && panel->order < before; ++panel)
      if (panel->box.Contains(box, 0)) return true;
    return false;
  }
  bool Hidden(const std::vector<Box>& boxes, size_t order) const {
    return std::all_of(boxes.begin(), boxes.end(), [&](const Box& b) { return Covered(b, order, items_.size()); });
  }

  void CheckTexts() {
    for (const ShownText& text : texts_) {
      if (text.misfit) findings_.push_back("text does not fit its box: " + text.label + ", " + *text.misfit);
      for (const Box& letters : text.letters)
        if (!screen_.Contains(letters, kSlack)) {
          findings_.push_back("text leaves the screen: " + text.label + " at " + Describe(letters));
          break;
        }
    }
  }

  void CheckOverlaps() {
    for (size_t a = 0; a < texts_.size(); ++a)
      for (size_t b = a + 1; b < texts_.size(); ++b)
        if (std::optional<Box> where = Overlap(texts_[a], texts_[b]))
          findings_.push_back("texts overlap: " + texts_[a].label + " and " + texts_[b].label + " at " + Describe(*where));
  }
  std::optional<Box> Overlap(const ShownText& lower, const ShownText& upper) const {
    for (const Box& x : lower.letters)
      for (const Box& y : upper.letters)
        if (x.Overlaps(y, kSlack) && !Covered(x.Intersect(y), lower.order, upper.order)) return x.Intersect(y);
    return std::nullopt;
  }

  static bool IsControl(const Selectable& s) {
    if (const auto* slider = dynamic_cast<const Slider*>(&s)) return slider->interactable;
    return dynamic_cast<const Button*>(&s) || dynamic_cast<const Toggle*>(&s) || dynamic_cast<const InputField*>(&s);
  }
  // The control's box on screen, or nothing when no part of it is shown.
  std::optional<Box> ControlBox(Selectable& control) const {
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
    if (order == items_.size() || Covered(box.Intersect(screen_), order, items_.size())) return std::nullopt;
    return box;
  }

  void CollectControls() {
    for (Selectable* control : engine_.FindObjectsOfType<Selectable>()) {
      if (!control->IsActiveAndEnabled() || !IsControl(*control) || !InScope(control->GetGameObject())) continue;
      if (const std::optional<Box> box = ControlBox(*control))
        controls_.push_back({control, *box, PathOf(control->GetGameObject())});
    }
  }

  // A text's letters over a control it is not part of: the two read as one, or
  // the text hides the control's own label. A full-screen backdrop is a layer.
  void CheckTextsOverControls() {
    for (const ShownText& text : texts_)
      for (const ShownControl& shown : controls_) {
        if (IsUnder(text.item->text->GetGameObject(), shown.control->GetGameObject())) continue;
        if (shown.box.Contains(screen_, 0)) continue;
        for (const Box& letters : text.letters)
          if (letters.Overlaps(shown.box, kSlack)) {
            findings_.push_back("text lies over a control: " + text.label + " over " + shown.name + " at " +
                                Describe(letters.Intersect(shown.box)));
            break;
          }
      }
  }

  void CheckControls() {
    for (const ShownControl& shown : controls_) {
      if (!screen_.Contains(shown.box, kSlack))
        findings_.push_back("control leaves the screen: " + shown.name + " at " + Describe(shown.box));
      if (std::optional<std::string> taker = TapTaker(*shown.control, shown.box.Intersect(screen_)))
        findings_.push_back("control is covered: " + shown.name + ", " + *taker);
    }
  }
  // Who takes a tap somewhere on the control, when it is not the control.
  std::optional<std::string> TapTaker(Selectable& control, const Box& box) {
    for (float fy : kTapPoints)
      for (float fx : kTapPoints) {
        const Vector2 at{box.x0 + (box.x1 - box.x0) * fx, box.y0 + (box.y1 - box.y0) * fy};
        GameObject* hit = UiRaycaster::RaycastTopmost(engine_, at);
        if (hit && IsUnder(*hit, control.GetGameObject())) continue;
        return (hit ? "taps go to " + PathOf(*hit) : std::string("nothing takes taps")) + " at " + Describe(at);
      }
    return std::nullopt;
  }

  Engine& engine_;
  std::vector<GameObject*> roots_;
  Box screen_;
  std::vector<UiDrawItem> items_;
  std::vector<ShownPanel> panels_;  // in drawing order
  std::vector<ShownText> texts_;
  std::vector<ShownControl> controls_;
  std::vector<std::string> findings_;
};

}  // namespace

std::vector<std::string> InspectLayout(Engine& engine) { return Inspector(engine, {}).Run(); }

std::vector<std::string> LayoutFaults(const std::vector<GameObject*>& roots) {
  if (roots.empty()) return {};
  return Inspector(roots.front()->GetEngine(), roots).Run();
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
  return {box.xMin() + x * scale, box.yMax() - (y + height) * scale, width * scale, height * scale};
}

LaidOutText LayOut(Text& text) {
  RectTransform& rect = text.GetRectTransform();
  const Rect local = rect.GetRect();
  LaidOutText out;
  out.box = rect.GetWorldRect();
  out.scale = local.width > 0 ? out.box.width / local.width : 1;
  FontMetrics metrics(FontLibrary::Shared(), out.scale);
  out.layout = LayOutPieces(text, TextOptionsOf(text, local.size()), metrics);
  float left = local.width * HorizontalFraction(text.alignment), right = left;
  if (!out.layout.pieces.empty()) left = local.width, right = 0;
  for (const PlacedSpan& piece : out.layout.pieces) {
    left = std::min(left, piece.origin.x);
    right = std::max(right, piece.origin.x + piece.width);
  }
  const float top = (local.height - out.layout.size.y) * VerticalFractionFromTop(text.alignment);
  out.ink = out.Place(left, top, right - left, out.layout.size.y);
  return out;
}

LaidOutText LayOut(GameObject& object) { return LayOut(*object.GetComponent<Text>()); }

}  // namespace tuvari::test
