/*
 * Drives the life cycle shared by the tween components: Awake saves the target's state, OnEnable
 * builds, configures and plays, and OnDisable kills and restores. Derived classes supply the steps
 * that depend on the value animated.
 */
#include "foundation/tween_parent.h"

#include "engine/core/game_object.h"

namespace tuvari {

void TweenParent::Awake() {
  if (Component* target = _TargetComponent.Get()) SaveInitialState(*target);
}

void TweenParent::OnEnable() {
  // Raised before the build, so settings changed by a listener still reach this tween.
  if (RaisesOnEnabled()) OnEnabled.Raise();
  if (Component* target = _TargetComponent.Get()) {
    if (Tween built = Build(*target)) {
      Configure(built);
      tween = built;
    }
  }
  // Without a new tween this plays the last one again (a no-op once it was killed).
  tween.Play();
}

void TweenParent::OnDisable() {
  // Killing comes first, as a live tween could write over the restored value.
  tween.Kill();
  if (Component* target = _TargetComponent.Get()) RestoreInitialState(*target);
}

void TweenParent::Configure(Tween& built) {
  // The callbacks may outlive the component, so each goes through a handle checked when it fires.
  Handle<TweenParent> self(this);
  auto relay = [self](Event<> TweenParent::*event) {
    return [self, event] {
      if (TweenParent* p = self.Get()) (p->*event).Raise();
    };
  };
  built.SetEase(_Ease)
      .SetDelay(_Delay)
      .SetSpeedBased(_SpeedBased)
      .SetLoops(_LoopCount, _LoopType)
      .SetRelative(_Relative)
      .OnStart(relay(&TweenParent::OnStart))
      .OnPlay(relay(&TweenParent::OnPlay))
      .OnComplete(relay(&TweenParent::OnComplete))
      .SetAutoKill(_AutoKill);
}

}  // namespace tuvari
