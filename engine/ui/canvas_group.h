#pragma once
#include "engine/core/component.h"

namespace tuvari {

// Fades and gates a whole interface subtree. Groups nest: alpha multiplies down
// the tree and any group that is not interactable or does not block raycasts
// turns that off below it, up to a group that ignores its parents.
class CanvasGroup final : public Component {
 public:
  // 0..1, multiplied into every graphic below.
  float alpha = 1;
  // Off: the controls below ignore pointer input (they still block it).
  bool interactable = true;
  // Off: the graphics below are invisible to hit tests (input falls through).
  bool blocksRaycasts = true;
  // On: groups above this one have no effect here or below.
  bool ignoreParentGroups = false;

  // The product of the alphas of the enabled groups at and above the object.
  static float EffectiveAlpha(const GameObject& object);
  // False when an enabled group at or above the object is not interactable.
  static bool AllowsInteraction(const GameObject& object);
  // False when an enabled group at or above the object does not block raycasts.
  static bool AllowsRaycasts(const GameObject& object);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tuvari
