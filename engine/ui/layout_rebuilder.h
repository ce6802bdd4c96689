#pragma once

namespace tuvari {

class Engine;
class RectTransform;

// Runs layout: every layout element's inputs (children first), then every
// controller (parents first, a size fitter before the groups of its object),
// the horizontal axis before the vertical. Objects switched off (their own
// flag) are skipped with everything below them.
class LayoutRebuilder {
 public:
  // Lays out the subtree now, whether or not anything changed; the root itself
  // is laid out even when it is switched off.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // Lays out, of the engine's enabled controllers on active objects, those
  // whose inputs changed since they last ran (the canvas update does this
  // every frame).
  static void RebuildChanged(Engine& engine);
  // Makes the controllers on the rectangle and its parents run at the next update.
  static void MarkLayoutForRebuild(RectTransform& rect);
};

}  // namespace tuvari
