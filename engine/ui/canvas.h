#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/core/vector2.h"

namespace tuvari {

// How a canvas is shown. Both screen-space modes lay out in screen pixels
// (origin bottom left) and fill the screen, and are hit-tested in screen
// pixels; an overlay canvas is drawn over everything, a camera canvas is drawn
// by the renderer with its camera's view (after that camera's sprites),
// beneath every overlay canvas.
enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// The root of an interface tree. A root canvas (no canvas above it) sizes its
// rectangle to the screen divided by its scale factor (from a CanvasScaler on
// the same object, else 1), centres its object on the screen and scales it by
// the factor, so its elements are laid out in reference units and seen in
// screen pixels. A nested canvas is an ordinary rectangle of its parent canvas,
// unless it overrides sorting, when it is drawn and hit-tested as a canvas of
// its own with its own sorting order.
class Canvas final : public Component {
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  // Higher orders are drawn later (on top) and hit-tested first.
  int sortingOrder = 0;
  // A nested canvas with this set sorts on its own.
  bool overrideSorting = false;
  // The camera a camera canvas is drawn with (the main camera when unset).
  Handle<Camera> worldCamera;
  // Distance of a camera canvas in front of its camera (world units), for the renderer.
  float planeDistance = 100;

  RectTransform& GetRectTransform();
  bool IsRootCanvas() const;
  Canvas& GetRootCanvas();
  // True for a root canvas and for a nested one that overrides sorting.
  bool IsSortingRoot() const { return IsRootCanvas() || overrideSorting; }
  // Screen pixels per canvas unit (the root canvas's for a nested canvas).
  float GetScaleFactor();
  // Pixels per world unit of sprites at their native size (the scaler's, else 100).
  float GetReferencePixelsPerUnit();
  // The mode the renderer uses (a nested canvas shows in its root's mode).
  CanvasRenderMode GetEffectiveRenderMode();
  // The camera a camera canvas draws with: its own, else the main camera; null for overlays.
  Camera* GetDrawCamera();

  // The sorting root an object is drawn with (its own canvas or the nearest above), or null.
  static Canvas* SortingRootOf(const GameObject& object);
  // Sizes and places a root canvas for the current screen.
  void PlaceRoot();
  // Brings every canvas of the current engine up to date: placement, then layout.
  static void ForceUpdateCanvases();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  RectTransformCache rect_;
};

}  // namespace tuvari
