/*
 * Builds delayed and repeating calls as routines, which the Start functions run on the given
 * component.
 */
#include "foundation/engine_extension_routines.h"

#include "engine/core/component.h"

namespace tuvari::EngineExtensionMethods {

Routine CoroutineLoop(float period, std::function<void()> procedure) {
  for (;;) {
    // The wait comes first: with a period of 2 the calls fall at about 2, 4 and 6 seconds.
    co_await WaitForSeconds{period};
    if (procedure) procedure();
  }
}

Coroutine StartCoroutineLoop(Component& component, float period, bool immediate, std::function<void()> procedure) {
  // Runs inside the caller, before the Coroutine is returned, and must precede the move below,
  // which empties procedure.
  if (immediate && procedure) procedure();
  return component.StartCoroutine(CoroutineLoop(period, std::move(procedure)));
}

Routine CoroutineDelay(float delay, std::function<void()> procedure) {
  co_await WaitForSeconds{delay};
  if (procedure) procedure();
}

Coroutine StartCoroutineDelay(Component& component, float delay, std::function<void()> procedure) {
  return component.StartCoroutine(CoroutineDelay(delay, std::move(procedure)));
}

}  // namespace tuvari::EngineExtensionMethods
