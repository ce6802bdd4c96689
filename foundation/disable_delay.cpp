/*
 * Schedules one delayed call at creation; it holds its own copy of the target handle.
 */
#include "foundation/disable_delay.h"

#include "engine/tween/tweens.h"

namespace tuvari {

void DisableDelay::Awake() {
  pending_ = Tweens::DelayedCall(_Delay, [target = _ToDisable] {
               if (Component* c = target.Get()) c->SetEnabled(false);
             }).SetLink(*this);
}

}  // namespace tuvari
