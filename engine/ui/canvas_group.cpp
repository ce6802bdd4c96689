#include "engine/ui/canvas_group.h"

namespace tuvari {
namespace {
// Visits the enabled groups from the object up, stopping after a group that
// ignores its parents; the visitor returns false to stop early.
template <class Fn>
void ForEachGroup(const GameObject& object, Fn&& visit) {
  for (const GameObject* o = &object; o; o = o->GetParent()) {
    bool stop = false;
    for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
      if (!group->IsEnabled()) continue;
      if (!visit(*group)) return;
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) return;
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

bool CanvasGroup::AllowsInteraction(const GameObject& object) { return AllGroupsAllow(object, &CanvasGroup::interactable); }
bool CanvasGroup::AllowsRaycasts(const GameObject& object) { return AllGroupsAllow(object, &CanvasGroup::blocksRaycasts); }

}  // namespace tuvari
