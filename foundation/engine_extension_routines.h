#pragma once
#include <functional>

#include "engine/core/routine.h"

namespace tuvari {
class Component;
}

// Frame-stepped loops and delays of EngineExtensionMethods (game time).
namespace tuvari::EngineExtensionMethods {

// Forever: wait `period` seconds, call `procedure`.
Routine CoroutineLoop(float period, std::function<void()> procedure);
// Calls `procedure` at once when `immediate`, then runs CoroutineLoop on the
// component (it ends when the component's object is switched off or destroyed).
Coroutine StartCoroutineLoop(Component& component, float period, bool immediate, std::function<void()> procedure);
// Waits `delay` seconds and calls `procedure` once.
Routine CoroutineDelay(float delay, std::function<void()> procedure);
Coroutine StartCoroutineDelay(Component& component, float delay, std::function<void()> procedure);

}  // namespace tuvari::EngineExtensionMethods
