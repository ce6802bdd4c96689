#pragma once
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/rect.h"
#include "engine/draw/font_library.h"
#include "engine/draw/font_metrics.h"
#include "engine/draw/text_layout.h"
#include "engine/draw/ui_text_spans.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

// Where shown interface items lie on the screen (pixels from the bottom left),
// and where a text's lines fall when laid out with the font the drawing uses.
namespace tuvari::test {

inline std::string Describe(const Rect& r) {
  std::ostringstream out;
  out << "[" << r.xMin() << ".." << r.xMax() << " x " << r.yMin() << ".." << r.yMax() << "]";
  return out.str();
}

inline Rect ScreenRectOf(GameObject& object) { return object.GetComponent<RectTransform>()->GetWorldRect(); }

// The area two rectangles share; 0 when they only touch.
inline float SharedArea(const Rect& a, const Rect& b) {
  const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
  const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
  return w > 0 && h > 0 ? w * h : 0;
}
inline bool Inside(const Rect& inner, const Rect& outer, float slack = 0.5f) {
  return inner.xMin() >= outer.xMin() - slack && inner.xMax() <= outer.xMax() + slack &&
         inner.yMin() >= outer.yMin() - slack && inner.yMax() <= outer.yMax() + slack;
}

// A text laid out as the frame drawer lays it out: in its box, with the font at the drawn size.
struct LaidOutText {
  Rect box;
  float scale = 1;  // screen pixels per local unit
  TextLayout layout;
  Rect ink;  // the lines' block: widest line by the lines' height
  int Lines() const { return layout.lineCount; }
  bool Fits() const { return Inside(ink, box); }
  // The laid-out rectangle of the text's n-th inline sprite (the text's box when it has no such sprite).
  Rect Sprite(size_t n) const {
    for (const PlacedSpan& piece : layout.pieces)
      if (piece.kind == TextSpan::Kind::Sprite && n-- == 0) return Place(piece.origin.x, piece.origin.y + piece.top, piece.width, piece.bottom - piece.top);
    return box;
  }
  // A rectangle given in layout units (from the box's top left, y downwards) on the screen.
  Rect Place(float x, float y, float width, float height) const {
    return {box.xMin() + x * scale, box.yMax() - (y + height) * scale, width * scale, height * scale};
  }
};

inline LaidOutText LayOut(Text& text) {
  RectTransform& rect = text.GetRectTransform();
  const Rect local = rect.GetRect();
  LaidOutText out;
  out.box = rect.GetWorldRect();
  out.scale = local.width > 0 ? out.box.width / local.width : 1;
  FontMetrics metrics(FontLibrary::Shared(), out.scale);
  out.layout = LayOutText(TextSpansOf(text, text.GetRuns(), Color::White()), TextOptionsOf(text, local.size()), metrics);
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

inline LaidOutText LayOut(GameObject& object) { return LayOut(*object.GetComponent<Text>()); }

// The components of one kind on the shown objects under a root, the root's own included.
template <class T>
void CollectShown(GameObject& root, std::vector<T*>& out) {
  if (!root.ActiveInHierarchy()) return;
  if (T* found = root.GetComponent<T>()) out.push_back(found);
  for (const auto& child : root.Children()) CollectShown(*child, out);
}

inline bool IsWithin(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* o = &object; o; o = o->GetParent())
    if (o == &ancestor) return true;
  return false;
}

// What keeps the shown texts under the roots from reading cleanly: a text
// whose lines leave its box, two texts whose lines overlap, or a text's lines
// over a shown button it is not a part of. Empty when nothing does.
inline std::vector<std::string> LayoutFaults(const std::vector<GameObject*>& roots) {
  std::vector<Text*> texts;
  std::vector<Button*> buttons;
  for (GameObject* root : roots) {
    CollectShown(*root, texts);
    CollectShown(*root, buttons);
  }
  std::erase_if(texts, [](Text* t) { return t->GetText().empty() || LayOut(*t).layout.pieces.empty(); });
  std::vector<std::string> faults;
  auto say = [&faults](auto&&... parts) {
    std::ostringstream line;
    (line << ... << parts);
    faults.push_back(line.str());
  };
  for (size_t i = 0; i < texts.size(); ++i) {
    Text& a = *texts[i];
    const LaidOutText la = LayOut(a);
    const std::string name = a.GetGameObject().GetName() + " \"" + a.GetVisibleText() + "\"";
    if (!la.Fits()) say(name, " leaves its box: lines ", Describe(la.ink), " in ", Describe(la.box));
    for (size_t j = i + 1; j < texts.size(); ++j)
      if (SharedArea(la.ink, LayOut(*texts[j]).ink) > 0)
        say(name, " overlaps ", texts[j]->GetGameObject().GetName(), " \"", texts[j]->GetVisibleText(), "\"");
    for (Button* b : buttons)
      if (!IsWithin(a.GetGameObject(), b->GetGameObject()) && SharedArea(la.ink, ScreenRectOf(b->GetGameObject())) > 0)
        say(name, " lies over the button ", b->GetGameObject().GetName());
  }
  return faults;
}
inline std::vector<std::string> LayoutFaults(GameObject& root) { return LayoutFaults(std::vector<GameObject*>{&root}); }

}  // namespace tuvari::test
