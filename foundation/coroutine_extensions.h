#pragma once
#include <functional>
#include <type_traits>

#include "engine/core/routine.h"
#include "engine/core/task.h"

// Tasks seen from frame-stepped routines.
namespace tuvari::CoroutineExtensions {

// Checks the task each frame; once it has completed, a faulted task raises its
// error in the routine, otherwise `onComplete` gets the result.
template <class T>
  requires(!std::is_void_v<T>)
Routine AsIEnumerator(Task<T> task, std::type_identity_t<std::function<void(T)>> onComplete) {
  while (!task.IsCompleted()) co_await NextFrame{};
  T result = task.GetResult();
  if (onComplete) onComplete(std::move(result));
}

inline Routine AsIEnumerator(Task<void> task, std::function<void()> onComplete) {
  while (!task.IsCompleted()) co_await NextFrame{};
  task.GetResult();
  if (onComplete) onComplete();
}

}  // namespace tuvari::CoroutineExtensions
