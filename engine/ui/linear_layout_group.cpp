/*
 * Lines children up along mainAxis_ and fits them one by one across it. CalcAlongAxis turns the
 * children's sizes into the group's totals, and the placing methods later compare those totals
 * with the size the group really got. Both steps take child sizes from SizesOf, so measuring and
 * placing follow the same rules. Totals for an axis must be calculated before that axis is placed.
 */
#include "engine/ui/linear_layout_group.h"

#include <algorithm>

#include "engine/core/mathf.h"
#include "engine/ui/rect_transform.h"

namespace tuvari {
void LinearLayoutGroup::CalculateLayoutInputHorizontal() {
  // The base call collects the children and must come first, or the sums would use the previous
  // list.
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(Axis::Horizontal);
}

void LinearLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(Axis::Vertical); }
void LinearLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(Axis::Horizontal); }
void LinearLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(Axis::Vertical); }

// Any setting that affects placing has to be listed here, or changing it would not make the
// rebuilder run the group again.
void LinearLayoutGroup::AppendSettings(std::vector<double>& out) const {
  out.insert(out.end(), {spacing, static_cast<double>(childControlWidth), static_cast<double>(childControlHeight),
                         static_cast<double>(childForceExpandWidth), static_cast<double>(childForceExpandHeight),
                         static_cast<double>(reverseArrangement)});
}

LinearLayoutGroup::ChildSizes LinearLayoutGroup::SizesOf(RectTransform& child, Axis axis) const {
  ChildSizes sizes{};
  if (ControlsSize(axis)) {
    const GameObject& o = child.GetGameObject();
    sizes = {LayoutUtility::GetMinSize(o, axis), LayoutUtility::GetPreferredSize(o, axis), LayoutUtility::GetFlexibleSize(o, axis)};
  } else {
    const float size = Along(child.GetSize(), axis);
    sizes = {size, size, 0};
  }
  // With force expand, a child whose size is not controlled still gets a wider slot; it keeps its
  // own size and is aligned in that slot.
  if (ForcesExpand(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

// Along the main axis sizes add up (with spacing); across it the largest child counts.
void LinearLayoutGroup::CalcAlongAxis(Axis axis) {
  const float pad = PaddingOn(axis);
  float min = pad, preferred = pad, flexible = 0;
  const bool along = axis == mainAxis_;
  for (RectTransform* child : RectChildren()) {
    const ChildSizes s = SizesOf(*child, axis);
    if (along) {
      min += s.min + spacing;
      preferred += s.preferred + spacing;
      flexible += s.flexible;
    } else {
      min = std::max(min, s.min + pad);
      preferred = std::max(preferred, s.preferred + pad);
      flexible = std::max(flexible, s.flexible);
    }
  }
  // The loop adds spacing after each child, so one is taken off again. Preferred sizes 50 and 30
  // with spacing 10 and padding 20 give 20 + 60 + 40 - 10 = 110. An empty group reports its
  // padding alone.
  if (along && !RectChildren().empty()) {
    min -= spacing;
    preferred -= spacing;
  }
  SetLayoutInputForAxis(min, std::max(min, preferred), flexible, axis);
}

void LinearLayoutGroup::SetChildrenAlongAxis(Axis axis) {
  if (axis == mainAxis_) SetChildrenAlong(axis);
  else SetChildrenAcross(axis);
}

// Across the main axis each child fills the inner size within its own limits,
// aligned in it.
void LinearLayoutGroup::SetChildrenAcross(Axis axis) {
  const float size = Along(OwnSize(), axis);
  const float inner = size - PaddingOn(axis);
  for (RectTransform* child : RectChildren()) {
    const ChildSizes s = SizesOf(*child, axis);
    // With size 100, padding 20, minimum 10 and preferred 50, the child gets 50, or the full inner
    // 80 if it is flexible. The inner std::max keeps the upper bound from dropping below the
    // minimum, which std::clamp requires.
    const float space = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
    const float start = GetStartOffset(axis, space);
    if (ControlsSize(axis)) {
      SetChildAlongAxis(*child, axis, start, space);
    } else {
      const float inCell = (space - Along(child->GetSize(), axis)) * AlignmentOnAxis(axis);
      SetChildAlongAxis(*child, axis, start + inCell);
    }
  }
}

// Along the main axis: sizes between minimum and preferred by how much room
// there is, spare room shared by flexibility, or the block aligned when no
// child is flexible.
void LinearLayoutGroup::SetChildrenAlong(Axis axis) {
  const float size = Along(OwnSize(), axis);
  float pos = LeadingPadding(axis);
  float perFlexible = 0;
  const float surplus = size - TotalPreferred(axis);
  if (surplus > 0) {
    // The total includes padding while GetStartOffset adds its own, so it is taken off here.
    if (TotalFlexible(axis) == 0) pos = GetStartOffset(axis, TotalPreferred(axis) - PaddingOn(axis));
    else perFlexible = surplus / TotalFlexible(axis);
  }
  float minToPreferred = 0;
  // Equal totals would divide by zero, and there is nothing to blend. A group of 150 between
  // minimum 100 and preferred 200 gives 0.5, so each child lands halfway; below the minimum the
  // factor stays 0 and the children overflow.
  if (TotalMin(axis) != TotalPreferred(axis))
    minToPreferred = Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));

  std::vector<RectTransform*> order = RectChildren();
  if (reverseArrangement) std::reverse(order.begin(), order.end());
  for (RectTransform* child : order) {
    const ChildSizes s = SizesOf(*child, axis);
    const float childSize = Mathf::Lerp(s.min, s.preferred, minToPreferred) + s.flexible * perFlexible;
    if (ControlsSize(axis)) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      const float inCell = (childSize - Along(child->GetSize(), axis)) * AlignmentOnAxis(axis);
      SetChildAlongAxis(*child, axis, pos + inCell);
    }
    pos += childSize + spacing;
  }
}

}  // namespace tuvari
