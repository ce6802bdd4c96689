#pragma once
#include <string>
#include <vector>

#include "engine/core/rect.h"
#include "engine/draw/text_layout.h"

namespace tuvari {
class Engine;
class GameObject;
class Text;
}  // namespace tuvari

namespace tuvari::test {

// What a player would see wrong in the interface as it stands, from what the
// renderer draws and what the pointer hits:
//   - a shown text whose laid-out lines (measured with the interface font at
//     the size they are drawn) do not fit its box, or leave the screen;
//   - two shown texts whose letters overlap;
//   - a shown text whose letters lie over a shown control it is not part of;
//   - a picture or icon under or over a shown text's letters, or a box drawn
//     over them, that is not part of the text;
//   - a shown text that can't be read: below 3:1 against the pixels drawn
//     behind it (text_contrast.h says how it is read);
//   - a shown control (button, toggle, input field) partly off screen;
//   - a shown control whose taps, somewhere on it, another item would take
//     (also on a thin stretch where another item reaches onto it), and two
//     shown controls that share a stretch;
//   - a plate or panel shown with nothing on it;
//   - a dialog whose dimmed backdrop leaves part of the screen drawn bright
//     over it, taking the taps meant for the dialog.
// "Shown" leaves out what lies wholly under a later panel (an opaque box or a
// full-screen backdrop) or outside its scroll view's mask. Deliberate
// stacking is told apart by ancestry and by what the check compares: a label
// inside a control's subtree is the control's own and takes its taps for it,
// a text is never compared with the box it sits on, a full-screen backdrop
// that closes its dialog is a layer, not a control a text lies on, and two
// overlapping texts or controls with a panel drawn between them over the
// overlap are two layers. Each finding names its items by their paths in the
// interface and says where (screen pixels from the bottom left).
std::vector<std::string> InspectLayout(Engine& engine);
// The same findings, only about the texts and controls under the roots.
std::vector<std::string> LayoutFaults(const std::vector<GameObject*>& roots);
std::vector<std::string> LayoutFaults(GameObject& root);

// Findings one to a line, for a test's message.
std::string Listed(const std::vector<std::string>& findings);

// Screen rectangles, pixels from the bottom left.
std::string Describe(const Rect& r);
Rect ScreenRectOf(GameObject& object);
// The area two rectangles share; 0 when they only touch.
float SharedArea(const Rect& a, const Rect& b);
bool Inside(const Rect& inner, const Rect& outer, float slack = 0.5f);

// A text laid out as the renderer lays it out: in its box, with the font at the drawn size.
struct LaidOutText {
  Rect box;
  float scale = 1;  // screen pixels per local unit
  TextLayout layout;
  Rect ink;  // the lines' block: widest line by the lines' height
  int Lines() const { return layout.lineCount; }
  bool Fits() const { return Inside(ink, box); }
  // The laid-out rectangle of the text's n-th inline sprite (the text's box when it has no such sprite).
  Rect Sprite(size_t n) const;
  // A rectangle given in layout units (from the box's top left, y downwards) on the screen.
  Rect Place(float x, float y, float width, float height) const;
};
LaidOutText LayOut(Text& text);
LaidOutText LayOut(GameObject& object);

}  // namespace tuvari::test
