/*
 * Fits a rectangle to the minimum or preferred size that LayoutUtility reports for the same
 * object, one axis at a time. Fit applies that size and AppendLayoutInputs reports it, both
 * through WantedSize, so the value compared for changes is the value that would be set.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_registry.h"

namespace tuvari {

void ContentSizeFitter::OnEnable() { UiRegistry<ContentSizeFitter>::Add(*this); }
void ContentSizeFitter::OnDisable() { UiRegistry<ContentSizeFitter>::Remove(*this); }

float ContentSizeFitter::WantedSize(Axis axis) const {
  return ModeOn(axis) == FitMode::MinSize ? LayoutUtility::GetMinSize(GetGameObject(), axis)
                                          : LayoutUtility::GetPreferredSize(GetGameObject(), axis);
}

void ContentSizeFitter::Fit(Axis axis) {
  if (ModeOn(axis) == FitMode::Unconstrained) return;
  rect_.Of(GetGameObject()).SetSizeWithCurrentAnchors(axis, WantedSize(axis));
}

void ContentSizeFitter::AppendLayoutInputs(Axis axis, std::vector<double>& out) {
  const Vector2 size = rect_.Of(GetGameObject()).GetSize();
  out.insert(out.end(), {static_cast<double>(ModeOn(axis)), size.x, size.y});
  // An unconstrained axis leaves the content size out, so a change in content alone does not alter
  // its inputs.
  if (ModeOn(axis) != FitMode::Unconstrained) out.push_back(WantedSize(axis));
}

}  // namespace tuvari
