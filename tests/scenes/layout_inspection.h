#pragma once
#include <string>
#include <vector>

namespace tuvari {
class Engine;
}

namespace tuvari::test {

// What a player would see wrong in the interface as it stands, from what the
// renderer draws and what the pointer hits:
//   - a shown text whose laid-out lines (measured with the interface font at
//     the size they are drawn) do not fit its box, or leave the screen;
//   - two shown texts whose letters overlap;
//   - a shown control (button, toggle, input field) partly off screen;
//   - a shown control whose taps, somewhere on it, another item would take.
// "Shown" leaves out what lies wholly under a later panel (an opaque box or a
// full-screen backdrop) or outside its scroll view's mask. Deliberate
// stacking is told apart by ancestry and by what the check compares: a label
// inside a control's subtree is the control's own and takes its taps for it,
// a text is never compared with the box it sits on, and two overlapping texts
// with a panel drawn between them over the overlap are two layers.
// Each finding names its items by their paths in the interface.
std::vector<std::string> InspectLayout(Engine& engine);

}  // namespace tuvari::test
