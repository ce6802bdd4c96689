#pragma once
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/rect.h"
#include "engine/core/vector2.h"
#include "engine/ui/ui_draw_list.h"

namespace tuvari {
class Engine;
class GameObject;
class Image;
class Selectable;
}  // namespace tuvari

// The interface as the layout check reads it off one frame (layout_inspection.h
// says what it looks for); the checks themselves are in layout_checks.h.
namespace tuvari::test {

// Screen pixels a box may stray by before it counts (rounding of glyph sizes).
inline constexpr float kSlack = 1;
// Below this alpha a graphic is not seen (a box that only takes drags).
inline constexpr float kSeen = 0.1f;

// A screen box, pixels from the bottom left.
struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  float Area() const { return Empty() ? 0 : (x1 - x0) * (y1 - y0); }
  Box Intersect(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  bool Overlaps(const Box& o, float margin) const {
    return std::min(x1, o.x1) - std::max(x0, o.x0) > margin && std::min(y1, o.y1) - std::max(y0, o.y0) > margin;
  }
  bool Contains(const Box& inner, float slack) const {
    return inner.x0 >= x0 - slack && inner.y0 >= y0 - slack && inner.x1 <= x1 + slack && inner.y1 <= y1 + slack;
  }
  Vector2 Centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
  Rect ToRect() const { return {x0, y0, x1 - x0, y1 - y0}; }
  static Box Of(Rect r) { return {r.xMin(), r.yMin(), r.xMax(), r.yMax()}; }
  static Box Around(const std::array<Vector2, 4>& corners);
  static Box Around(const std::vector<Box>& boxes);
};

std::string Describe(const Box& b);
std::string Describe(Vector2 p);
// An object's path in the interface, without the shared roots.
std::string PathOf(const GameObject& object);
bool IsUnder(const GameObject& object, const GameObject& ancestor);
// The screen box an item covers, inside its masks.
Box ShownBox(const UiDrawItem& item);
// Seen at all: drawn, and not a box that only takes drags.
inline bool Seen(const UiDrawItem& item) { return item.Visible() && item.color.a >= kSeen; }
// A box behind what it holds (plain, or a sliced sprite without a label of
// its own), as against a picture, an icon or a fill that shows an amount.
bool IsBox(Image& image);

// A text that shows: where it is drawn and its laid-out pieces on the screen.
struct ShownText {
  const UiDrawItem* item = nullptr;
  size_t order = 0;
  std::string label;         // the visible text and the path
  std::vector<Box> letters;  // screen boxes of the laid-out pieces, inside the masks
  std::optional<std::string> misfit;
};

// A control that shows: its box on screen and where its first graphic is drawn.
struct ShownControl {
  Selectable* control = nullptr;
  Box box;
  size_t order = 0;
  std::string name;
};

// What one frame shows, back to front: every drawn item, the panels among them
// (boxes that hide what they cover), and the texts and controls under the
// roots (everything without roots) that some part of shows.
class ShownScreen {
 public:
  ShownScreen(Engine& engine, std::vector<GameObject*> roots);

  Engine& GetEngine() const { return engine_; }
  const Box& Screen() const { return screen_; }
  const std::vector<UiDrawItem>& Items() const { return items_; }
  const std::vector<ShownText>& Texts() const { return texts_; }
  const std::vector<ShownControl>& Controls() const { return controls_; }
  bool InScope(const GameObject& object) const;
  // Whether a panel drawn after `order` (and before `before`) covers the box.
  bool Covered(const Box& box, size_t order, size_t before) const;
  bool CoversScreen(const Box& box) const { return box.Contains(screen_, 0); }

 private:
  struct Panel {
    size_t order = 0;
    Box box;
  };
  bool IsPanel(const UiDrawItem& item) const;
  bool Hidden(const std::vector<Box>& boxes, size_t order) const;
  std::optional<ShownControl> Shown(Selectable& control) const;

  Engine& engine_;
  std::vector<GameObject*> roots_;
  Box screen_;
  std::vector<UiDrawItem> items_;
  std::vector<Panel> panels_;  // in drawing order
  std::vector<ShownText> texts_;
  std::vector<ShownControl> controls_;
};

}  // namespace tuvari::test
