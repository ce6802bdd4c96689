#pragma once
#include <string>
#include <vector>

namespace tuvari::test {

class ShownScreen;
using Findings = std::vector<std::string>;

// The layout check's kinds of fault, each adding its findings about what the
// screen shows (layout_inspection.h lists them).

// Texts (layout_text_checks.cpp): a text that does not fit its box or leaves
// the screen, two texts whose letters overlap, letters over a control the text
// is not part of, and a text that can't be read against what is drawn behind it.
void CheckTexts(const ShownScreen& screen, Findings& findings);
void CheckTextOverlaps(const ShownScreen& screen, Findings& findings);
void CheckTextsOverControls(const ShownScreen& screen, Findings& findings);
void CheckLegibility(const ShownScreen& screen, Findings& findings);

// Controls (layout_control_checks.cpp): a control partly off the screen or
// whose taps something else takes, and two controls that share a stretch.
void CheckControls(const ShownScreen& screen, Findings& findings);
void CheckControlOverlaps(const ShownScreen& screen, Findings& findings);

// Layers (layout_layer_checks.cpp): a picture under or over a text, a plate
// with nothing on it, and a dialog that lets the screen beside it through.
void CheckPicturesOverTexts(const ShownScreen& screen, Findings& findings);
void CheckEmptyPlates(const ShownScreen& screen, Findings& findings);
void CheckDialog(const ShownScreen& screen, Findings& findings);

}  // namespace tuvari::test
