/*
 * Turns anchors, pivot, size delta and anchored position into the local position of the Transform,
 * and takes moves made directly on the Transform back into the anchored position. Sync reads such
 * moves in and Write puts the computed position out; writtenLocal_ and writtenParent_ record the
 * last state, so that own writes are not mistaken for outside moves. Geometry setters go through
 * ChangeGeometry, which also places the descendants again. World queries first place the chain of
 * rects above, and a root driven by a canvas leaves its position to that canvas.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"

namespace tuvari {
namespace {
Vector2 Times(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform::RectTransform() {
  static std::uint64_t lastId = 0;
  instanceId_ = ++lastId;
}

void RectTransform::SetAnchorMin(Vector2 value) { ChangeGeometry(value, anchorMax_, pivot_, sizeDelta_); }
void RectTransform::SetAnchorMax(Vector2 value) { ChangeGeometry(anchorMin_, value, pivot_, sizeDelta_); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) { ChangeGeometry(min, max, pivot_, sizeDelta_); }
// The anchored position is kept, so the rectangle itself moves: with point anchors and width 100,
// going from pivot 0 to 1 shifts it 100 to the left.
void RectTransform::SetPivot(Vector2 value) { ChangeGeometry(anchorMin_, anchorMax_, value, sizeDelta_); }
void RectTransform::SetSizeDelta(Vector2 value) { ChangeGeometry(anchorMin_, anchorMax_, pivot_, value); }

Vector2 RectTransform::GetAnchoredPosition() {
  Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  Sync();
  anchoredPosition_ = value;
  Write();
}

void RectTransform::SetAnchoredPositionX(float x) { SetAnchoredPosition({x, GetAnchoredPosition().y}); }
void RectTransform::SetAnchoredPositionY(float y) { SetAnchoredPosition({GetAnchoredPosition().x, y}); }

Vector2 RectTransform::GetOffsetMin() { return GetAnchoredPosition() - Times(sizeDelta_, pivot_); }
Vector2 RectTransform::GetOffsetMax() { return GetAnchoredPosition() + Times(sizeDelta_, Vector2::One() - pivot_); }

// Moves the lower left corner and leaves the upper right one. With pivot 0.5, anchored 0 and size
// 100 the offsets are -50 and 50; setting -30 gives shift 20, anchored 10 and size 80, so the
// upper offset is still 50.
void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 shift = value - GetOffsetMin();
  SyncTree();
  anchoredPosition_ += Times(shift, Vector2::One() - pivot_);
  ChangeGeometry(anchorMin_, anchorMax_, pivot_, sizeDelta_ - shift);
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 shift = value - GetOffsetMax();
  SyncTree();
  anchoredPosition_ += Times(shift, pivot_);
  ChangeGeometry(anchorMin_, anchorMax_, pivot_, sizeDelta_ + shift);
}

// Local to the pivot, which sits at (0, 0). With a parent 400 wide, anchors 0.25 to 0.75 and delta
// -20, the width is 200 - 20 = 180, and pivot 0.5 puts xMin at -90. Without a parent rect the size
// is the delta alone.
Rect RectTransform::GetRect() const {
  const Vector2 size = Times(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vector2 delta = sizeDelta_;
  // Solves GetRect's formula for the delta: size 100 in a parent of 400 with an anchor span of 0.5
  // needs 100 - 200 = -100.
  Along(delta, axis) = size - Along(ParentSize(), axis) * Along(anchorMax_ - anchorMin_, axis);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const Axis axis = (edge == Edge::Top || edge == Edge::Bottom) ? Axis::Vertical : Axis::Horizontal;
  const bool farEdge = edge == Edge::Top || edge == Edge::Right;
  const float end = farEdge ? 1.0f : 0.0f;
  Vector2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_;
  Along(min, axis) = end;
  Along(max, axis) = end;
  Along(delta, axis) = size;
  // Pending moves must be taken in before the position is assigned, or the sync inside
  // ChangeGeometry would add them on top of it.
  SyncTree();
  const float pivotOnAxis = Along(pivot_, axis);
  // From the right edge, inset 10 and size 50 with pivot 0.5 give -10 - 25 = -35, the pivot's
  // distance from that edge.
  Along(anchoredPosition_, axis) = farEdge ? -inset - size * (1 - pivotOnAxis) : inset + size * pivotOnAxis;
  ChangeGeometry(min, max, pivot_, delta);
}

// Rects above are placed first, since the matrix depends on their positions too. The corners run
// lower left, upper left, upper right, lower right in local space.
std::array<Vector3, 4> RectTransform::GetWorldCorners() {
  PlaceChain();
  const Rect r = GetRect();
  const Matrix4x4 m = GetTransform().LocalToWorldMatrix();
  return {m.MultiplyPoint({r.xMin(), r.yMin(), 0}), m.MultiplyPoint({r.xMin(), r.yMax(), 0}),
          m.MultiplyPoint({r.xMax(), r.yMax(), 0}), m.MultiplyPoint({r.xMax(), r.yMin(), 0})};
}

namespace {
// The result is axis aligned, so for a rotated rectangle it is larger than the rectangle itself.
Rect BoundsOf(const std::array<Vector3, 4>& corners) {
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vector3& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}
}  // namespace

Rect RectTransform::GetWorldRect() { return BoundsOf(GetWorldCorners()); }
Vector2 RectTransform::GetWorldCenter() { return GetWorldRect().center(); }

Rect RectTransform::GetCanvasRect() {
  std::array<Vector3, 4> corners = GetWorldCorners();
  Canvas* canvas = GetCanvas();
  if (canvas) canvas = &canvas->GetRootCanvas();
  if (!canvas) return BoundsOf(corners);
  RectTransform& root = canvas->GetRectTransform();
  const Rect rootRect = root.GetRect();
  for (Vector3& c : corners) {
    c = root.GetTransform().InverseTransformPoint(c);
    // Moves the origin from the root's pivot to its lower left corner: in a root 800 wide with a
    // centred pivot, local x -400 becomes 0.
    c = {c.x - rootRect.xMin(), c.y - rootRect.yMin(), 0};
  }
  return BoundsOf(corners);
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screenPoint) {
  PlaceChain();
  return GetTransform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0}).XY();
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) { return GetRect().Contains(ScreenToLocalPoint(screenPoint)); }

RectTransform* RectTransform::GetParentRect() const {
  GameObject* parent = GetGameObject().GetParent();
  if (!parent) return nullptr;
  // Looked up again when the parent or its number of components changes, so a RectTransform added
  // to the parent later is found.
  if (parentSeen_.Get() != parent || parentComponents_ != parent->Components().size()) {
    parentSeen_ = parent;
    parentComponents_ = parent->Components().size();
    parentRect_ = parent->GetComponent<RectTransform>();
  }
  return parentRect_.Get();
}

// Unlike GetParentRect, this looks past plain objects. They end the anchoring, but rects above
// them still move this one in the world.
RectTransform* RectTransform::GetRectAbove() const {
  if (RectTransform* parent = GetParentRect()) return parent;
  GameObject* parent = GetGameObject().GetParent();
  for (GameObject* o = parent ? parent->GetParent() : nullptr; o; o = o->GetParent())
    if (auto* rect = o->GetComponent<RectTransform>()) return rect;
  return nullptr;
}

Canvas* RectTransform::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(true); }

Vector2 RectTransform::ParentSize() const {
  const RectTransform* parent = GetParentRect();
  return parent ? parent->GetSize() : Vector2{};
}

// The point in the parent's local space where the pivot sits at anchored (0, 0). Parent width 400
// with a centred pivot, anchors 0.25 to 0.75 and own pivot 0 give -200 + 100 = -100. Without a
// parent rect it is zero, so anchored and local position agree.
Vector2 RectTransform::ReferencePoint() const {
  const RectTransform* parent = GetParentRect();
  if (!parent) return {};
  const Rect p = parent->GetRect();
  const Vector2 anchor = anchorMin_ + Times(anchorMax_ - anchorMin_, pivot_);
  return Vector2{p.xMin(), p.yMin()} + Times(p.size(), anchor);
}

// Takes in a move made directly on the Transform since the last write.
void RectTransform::Sync() {
  if (driver_) return;
  GameObject* parent = GetGameObject().GetParent();
  if (!bound_) {
    // A new rect transform starts at anchored (0, 0) and takes over local x and y.
    bound_ = true;
    writtenParent_ = parent;
    Write();
    return;
  }
  const Vector2 now = GetTransform().GetLocalPosition().XY();
  // After a change of parent the local position stays and the anchored one is worked out anew.
  // Under the same parent only the difference counts: anchored 5 moved by 3 becomes 8.
  if (writtenParent_.Get() != parent) {
    writtenParent_ = parent;
    anchoredPosition_ = now - ReferencePoint();
    writtenLocal_ = now;
  } else if (now != writtenLocal_) {
    anchoredPosition_ += now - writtenLocal_;
    writtenLocal_ = now;
  }
}

void RectTransform::Write() {
  if (driver_) return;
  const Vector2 target = ReferencePoint() + anchoredPosition_;
  Transform& t = GetTransform();
  const Vector3 local = t.GetLocalPosition();
  // Local z belongs to the Transform and is passed through unchanged.
  if (local.x != target.x || local.y != target.y) t.SetLocalPosition({target.x, target.y, local.z});
  writtenLocal_ = target;
}

void RectTransform::Place() {
  if (Canvas* canvas = driver_.Get()) {
    canvas->PlaceRoot();
    // The driver is tested again after PlaceRoot; a rect it no longer drives goes on as an
    // ordinary one.
    if (driver_) return;
  }
  Sync();
  Write();
}

namespace {
template <class Fn>
void ForEachChildRect(const GameObject& object, Fn&& fn) {
  for (const auto& child : object.Children()) {
    // Switched-off children are visited as well, so they keep their anchored positions when the
    // parent's geometry changes.
    if (!child->IsAlive()) continue;
    if (auto* rect = child->GetComponent<RectTransform>()) {
      fn(*rect);
    } else {
      ForEachChildRect(*child, fn);  // a plain object in between: its children have no parent rect
    }
  }
}
}  // namespace

void RectTransform::SyncTree() {
  Sync();
  ForEachChildRect(GetGameObject(), [](RectTransform& child) { child.SyncTree(); });
}

void RectTransform::PlaceDescendants() {
  ForEachChildRect(GetGameObject(), [](RectTransform& child) { child.PlaceTree(); });
}

void RectTransform::PlaceTree() {
  Place();
  PlaceDescendants();
}

// Up to a root canvas, whose placement depends on nothing above it.
void RectTransform::PlaceChain() {
  if (!driver_)
    if (RectTransform* above = GetRectAbove()) above->PlaceChain();
  Place();
}

// Children keep their anchored positions, so every descendant is synced before
// the change and placed again after it.
void RectTransform::ChangeGeometry(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta) {
  // Equal geometry still needs a write, because callers may have changed anchoredPosition_ just
  // before. Descendants can be left alone: they depend on this rect's size and pivot, not its
  // position.
  if (anchorMin == anchorMin_ && anchorMax == anchorMax_ && pivot == pivot_ && sizeDelta == sizeDelta_) {
    Sync();
    Write();
    return;
  }
  // A child moved to this parent since its last write derives its anchored position from the
  // reference point, which must still be that of the old geometry.
  SyncTree();
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  pivot_ = pivot;
  sizeDelta_ = sizeDelta;
  Write();
  PlaceDescendants();
}

void RectTransform::DriveAsCanvasRoot(Canvas& canvas, Vector2 size) {
  // Set first, so that Sync and Write skip this rect and ChangeGeometry only places its
  // descendants. The anchors meet in one point, which makes the size delta the full size.
  driver_ = Handle<Canvas>(&canvas);
  ChangeGeometry({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
}

// Looks the rect up again if it is gone or belongs to another object, and adds one if the object
// has none, so a call can change the object's components.
RectTransform& RectTransformCache::Of(GameObject& object) {
  RectTransform* rect = rect_.Get();
  if (!rect || &rect->GetGameObject() != &object) {
    rect = object.GetOrAddComponent<RectTransform>();
    rect_ = rect;
  }
  return *rect;
}

GameObject& CreateUiObject(Engine& engine, std::string name, GameObject* parent) {
  GameObject* object = engine.CreateObject(std::move(name), parent);
  object->AddComponent<RectTransform>();
  return *object;
}

}  // namespace tuvari
