#pragma once

namespace tuvari {

class RectTransform;

// Runs layout over an interface subtree: every layout element's inputs
// (children first), then every controller (parents first, a size fitter
// before the groups of its object), the horizontal axis before the vertical.
// Objects switched off (their own flag) are skipped with everything below
// them; the root itself is always laid out.
class LayoutRebuilder {
 public:
  // Lays out the subtree now, whether or not anything changed.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // Lays out only the controllers whose inputs changed since they last ran
  // (the canvas update does this every frame).
  static void RebuildChanged(RectTransform& root);
  // Makes the controllers on the rectangle and its parents run at the next update.
  static void MarkLayoutForRebuild(RectTransform& rect);
};

}  // namespace tuvari
