#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_enums.h"

namespace tuvari {

// Base of the scene-configured tween components. Each time its object is
// enabled, a member builds one tween of its target to its end value and
// plays it; when disabled it kills the tween and puts the target back as it
// was when the component was created (not as it was when enabled).
class TweenParent : public Component {
 public:
  // The component whose value (or transform) is animated; nothing happens without one.
  Handle<Component> _TargetComponent;
  Ease _Ease = Ease::Linear;
  // 0 and 1 both play once.
  int _LoopCount = 0;
  LoopType _LoopType = LoopType::Yoyo;
  float _Duration = 0;  // seconds (units per second when speed based)
  float _Delay = 0;     // seconds
  bool _SpeedBased = false;
  bool _AutoKill = true;
  bool _Relative = false;

  Event<> OnEnabled;
  // Mirror the tween's own start, play and completion.
  Event<> OnStart;
  Event<> OnPlay;
  Event<> OnComplete;

  // The tween built at the last enabling that built one.
  Tween tween;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The member's tween of the target over _Duration; an inactive tween when
  // the target is of a kind the member does not animate.
  virtual Tween Build(Component& target) = 0;
  virtual void SaveInitialState(Component& /*target*/) {}
  virtual void RestoreInitialState(Component& /*target*/) {}
  virtual bool RaisesOnEnabled() const { return true; }

 private:
  // The shared settings, in the order the library takes them.
  void Configure(Tween& built);
};

}  // namespace tuvari
