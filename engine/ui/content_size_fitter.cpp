#include "engine/ui/content_size_fitter.h"

#include "engine/ui/rect_transform.h"

namespace tuvari {

float ContentSizeFitter::WantedSize(Axis axis) const {
  return ModeOn(axis) == FitMode::MinSize ? LayoutUtility::GetMinSize(GetGameObject(), axis)
                                          : LayoutUtility::GetPreferredSize(GetGameObject(), axis);
}

void ContentSizeFitter::Fit(Axis axis) {
  if (ModeOn(axis) == FitMode::Unconstrained) return;
  GetGameObject().GetOrAddComponent<RectTransform>()->SetSizeWithCurrentAnchors(axis, WantedSize(axis));
}

void ContentSizeFitter::AppendLayoutInputs(Axis axis, std::vector<double>& out) {
  const Vector2 size = GetGameObject().GetOrAddComponent<RectTransform>()->GetSize();
  out.insert(out.end(), {static_cast<double>(ModeOn(axis)), size.x, size.y});
  if (ModeOn(axis) != FitMode::Unconstrained) out.push_back(WantedSize(axis));
}

}  // namespace tuvari
