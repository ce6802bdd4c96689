#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/rect.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/ui/ui_types.h"

namespace tuvari {

class Canvas;

// The rectangle of an interface element, placed relative to its parent's
// rectangle by anchors (fractions of the parent rectangle), a pivot (fraction
// of its own rectangle), an anchored position and a size delta.
//
// How it relates to the object's Transform: the Transform stays the one source
// of the object's placement. The rect transform writes the Transform's local x
// and y (the parent's anchor reference point plus the anchored position), so
// world-space helpers, tweens of the local position and hit tests all see one
// placement; local z, rotation and scale are left alone. It writes that
// placement when it wakes, when a setter changes it or its parent's rectangle,
// and before answering a geometry query. When code moves the Transform
// directly, the anchored position follows that move. When the object is
// re-parented, the anchored position is taken from where the object now is
// (world-position-stays semantics). A new rect transform has centred anchors
// and pivot, anchored position (0, 0) and size delta (100, 100).
//
// Under a screen-space canvas, world units are screen pixels with the origin at
// the bottom left; the canvas scales its own object by the scale factor.
class RectTransform final : public Component {
 public:
  RectTransform();

  // A number no other rect transform of this process has (addresses are reused).
  std::uint64_t GetInstanceId() const { return instanceId_; }

  // Corner fractions of the parent rectangle; equal corners pin a point.
  Vector2 GetAnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 value);
  Vector2 GetAnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 value);
  void SetAnchors(Vector2 min, Vector2 max);
  // The point of the own rectangle the anchored position refers to (0..1).
  Vector2 GetPivot() const { return pivot_; }
  void SetPivot(Vector2 value);

  // The pivot relative to the anchor reference point, in parent units.
  Vector2 GetAnchoredPosition();
  void SetAnchoredPosition(Vector2 value);
  void SetAnchoredPositionX(float x);
  void SetAnchoredPositionY(float y);
  // Size minus the anchor span's size (the plain size when the anchors meet).
  Vector2 GetSizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 value);
  // Lower-left corner relative to the lower-left anchor, and upper-right to upper-right.
  Vector2 GetOffsetMin();
  void SetOffsetMin(Vector2 value);
  Vector2 GetOffsetMax();
  void SetOffsetMax(Vector2 value);

  // The own rectangle in local units, relative to the pivot.
  Rect GetRect() const;
  Vector2 GetSize() const { return GetRect().size(); }
  // Sets the width or height, keeping the anchors (and the pivot's place).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Pins the element to one parent edge: anchors on that edge, inset from it, given size.
  enum class Edge { Left, Right, Top, Bottom };
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // World corners: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners();
  // Axis-aligned bounds of the world corners (screen pixels under a screen-space canvas).
  Rect GetWorldRect();
  Vector2 GetWorldCenter();
  // The rectangle in the root canvas's units, from the canvas's bottom-left corner.
  Rect GetCanvasRect();
  // A screen (world) point in this rectangle's local units (relative to the pivot).
  Vector2 ScreenToLocalPoint(Vector2 screenPoint);
  bool ContainsScreenPoint(Vector2 screenPoint);

  // The parent's rect transform, or null when the parent has none.
  RectTransform* GetParentRect() const;
  // The nearest rect transform above (past plain objects in between), or null.
  RectTransform* GetRectAbove() const;
  // The nearest canvas at or above this element (null outside any canvas).
  Canvas* GetCanvas() const;
  // Writes the placement of this element into its Transform (after syncing with
  // a move made directly on the Transform), then does the same for every
  // element below it. Setters do this for what they change; geometry queries
  // place the chain they read.
  void PlaceTree();
  // Writes this element's own placement (its ancestors first).
  void PlaceChain();

  // Internal: a root canvas drives its own rectangle to the screen.
  void DriveAsCanvasRoot(Canvas& canvas, Vector2 size);
  void ReleaseCanvasDrive() { driver_.Reset(); }

 protected:
  // Writes the first placement as soon as the element wakes.
  void Awake() override { PlaceChain(); }

 private:
  Vector2 ParentSize() const;
  Vector2 ReferencePoint() const;
  void Sync();
  void Write();
  void Place();
  void SyncTree();
  void PlaceDescendants();
  void ChangeGeometry(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta);

  std::uint64_t instanceId_;
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
  bool bound_ = false;  // written its placement at least once
  Vector2 writtenLocal_;
  Handle<GameObject> writtenParent_;
  Handle<Canvas> driver_;  // set while a root canvas places this rectangle
  // The parent's rect transform, looked up again when the parent or its component count changes.
  mutable Handle<GameObject> parentSeen_;
  mutable size_t parentComponents_ = 0;
  mutable Handle<RectTransform> parentRect_;
};

// Finds an object's rect transform once (adding it when missing) and remembers it.
class RectTransformCache {
 public:
  RectTransform& Of(GameObject& object);

 private:
  Handle<RectTransform> rect_;
};

// Creates an interface object (a game object with a rect transform).
GameObject& CreateUiObject(Engine& engine, std::string name, GameObject* parent);

}  // namespace tuvari
