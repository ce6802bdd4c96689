/*
 * Measures a group's children and pins them in place, one axis at a time. The horizontal input
 * pass refills children_, and the vertical pass and the placing calls reuse that list, so it has
 * to run first. Derived classes store their sums per axis in totals_, which the size getters
 * answer from. AppendLayoutInputs flattens the group and its children into numbers that the
 * rebuilder compares to decide whether to run the group again.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_registry.h"

namespace tuvari {
void LayoutGroup::OnEnable() { UiRegistry<LayoutGroup>::Add(*this); }
void LayoutGroup::OnDisable() { UiRegistry<LayoutGroup>::Remove(*this); }

Vector2 LayoutGroup::OwnSize() { return rect_.Of(GetGameObject()).GetSize(); }

void LayoutGroup::CollectChildren() {
  children_.clear();
  for (const auto& child : GetGameObject().Children()) {
    if (!child->IsAlive() || !child->ActiveSelf() || LayoutUtility::IgnoresLayout(*child)) continue;
    if (auto* rect = child->GetComponent<RectTransform>()) children_.push_back(rect);
  }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, Axis axis) {
  totals_[static_cast<int>(axis)] = {min, preferred, flexible};
}

float LayoutGroup::AlignmentOnAxis(Axis axis) const {
  return axis == Axis::Horizontal ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

// In a 200 wide group with 10 padding each side, a centred block of 100 leaves 200 - 120 = 80 and
// starts at 10 + 40 = 50. A block too large gives a negative surplus, so a centred one spills over
// both sides.
float LayoutGroup::GetStartOffset(Axis axis, float requiredSpaceWithoutPadding) {
  const float available = Along(OwnSize(), axis);
  const float surplus = available - (requiredSpaceWithoutPadding + PaddingOn(axis));
  return LeadingPadding(axis) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size) {
  // Horizontal positions count from the left edge, vertical ones down from the top.
  const float edge = axis == Axis::Horizontal ? 0.0f : 1.0f;
  Vector2 min = child.GetAnchorMin(), max = child.GetAnchorMax(), delta = child.GetSizeDelta();
  Along(min, axis) = edge;
  Along(max, axis) = edge;
  Along(delta, axis) = size;
  child.SetAnchors(min, max);
  child.SetSizeDelta(delta);
  Vector2 anchored = child.GetAnchoredPosition();
  const float pivot = Along(child.GetPivot(), axis);
  // Anchored position locates the pivot, not the edge: at pos 10, size 40, pivot 0.5 the vertical
  // value is -10 - 20 = -30, which puts the child's top 10 below the group's.
  Along(anchored, axis) = axis == Axis::Horizontal ? pos + size * pivot : -pos - size * (1 - pivot);
  child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos) {
  SetChildAlongAxis(child, axis, pos, Along(child.GetSize(), axis));
}

void LayoutGroup::AppendLayoutInputs(Axis axis, std::vector<double>& out) {
  const Vector2 own = OwnSize();
  out.insert(out.end(), {own.x, own.y, padding.left, padding.right, padding.top, padding.bottom,
                         static_cast<double>(childAlignment)});
  AppendSettings(out);
  for (RectTransform* child : children_) {
    // A child destroyed since collection leaves a single -1, so the list still differs from the
    // one recorded while it lived.
    if (!tuvari::IsAlive(child)) {
      out.push_back(-1);
      continue;
    }
    const GameObject& o = child->GetGameObject();
    const Vector2 size = child->GetSize(), pivot = child->GetPivot();
    out.insert(out.end(), {static_cast<double>(child->GetInstanceId()), size.x, size.y, pivot.x,
                           pivot.y, LayoutUtility::GetMinSize(o, axis), LayoutUtility::GetPreferredSize(o, axis),
                           LayoutUtility::GetFlexibleSize(o, axis)});
  }
}

}  // namespace tuvari
