#include "engine/ui/canvas_group.h"

#include "engine/ui/ui_registry.h"

namespace tuvari {
namespace {
// Visits the enabled groups from the object up, stopping after a group that
// ignores its parents; the visitor returns false to stop early.
// Groups are few: each level looks them up in the list of enabled ones.
template <class Fn>
void ForEachGroup(const GameObject& object, Fn&& visit) {
  if (UiRegistry<CanvasGroup>::Empty()) return;
  for (const GameObject* o = &object; o; o = o->GetParent()) {
    bool stop = false, goOn = true;
    UiRegistry<CanvasGroup>::ForEach([&](CanvasGroup& group) {
      if (&group.GetGameObject() != o || !group.IsEnabled()) return true;
      goOn = visit(group);
      stop = stop || group.ignoreParentGroups;
      return goOn;
    });
    if (stop || !goOn) return;
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha;
    return true;
  });
  return alpha;
}

namespace {
// False when an enabled group in reach has the flag off.
bool AllGroupsAllow(const GameObject& object, bool CanvasGroup::*flag) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    allowed = g.*flag;
    return allowed;
  });
  return allowed;
}
}  // namespace

void CanvasGroup::OnEnable() { UiRegistry<CanvasGroup>::Add(*this); }
void CanvasGroup::OnDisable() { UiRegistry<CanvasGroup>::Remove(*this); }

bool CanvasGroup::AllowsInteraction(const GameObject& object) { return AllGroupsAllow(object, &CanvasGroup::interactable); }
bool CanvasGroup::AllowsRaycasts(const GameObject& object) { return AllGroupsAllow(object, &CanvasGroup::blocksRaycasts); }

}  // namespace tuvari
