/*
 * Completes task states and wakes the coroutines and callbacks waiting on them. A suspending
 * coroutine is listed twice: in the awaited state's continuations and in a table of suspended
 * frames keyed by frame address. Completion posts the handle to the engine's queue, or resumes it
 * at once without an engine, and the resumed awaiter removes the table entry. Frames left in the
 * table at shutdown are destroyed instead of resumed.
 */
#include "engine/core/task.h"

#include <string>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/platform/exception_text.h"
#include "engine/platform/log.h"

namespace tuvari::detail {
namespace {

struct SuspendedFrame {
  std::coroutine_handle<> handle;
  std::weak_ptr<TaskStateBase> awaited;
};

std::unordered_map<void*, SuspendedFrame>& Suspended() {
  static std::unordered_map<void*, SuspendedFrame> frames;
  return frames;
}

}  // namespace

void TaskStateBase::Complete() {
  done = true;
  if (forgotten && error) Log::Exception("Unobserved task failure: " + DescribeException(error));
  // Both lists are moved to locals first: without an engine the loops below run waiting code at
  // once, and that code may touch this state's lists.
  auto continuations_ = std::move(continuations);
  continuations.clear();
  auto callbacks_ = std::move(callbacks);
  callbacks.clear();
  for (auto h : continuations_) ScheduleContinuation(h);
  for (auto& c : callbacks_) ScheduleCallback(std::move(c));
}

void ScheduleContinuation(std::coroutine_handle<> handle) {
  if (Engine* engine = Engine::Current()) {
    engine->Post([handle] { handle.resume(); });
  } else {
    handle.resume();
  }
}

void ScheduleCallback(std::function<void()> callback) {
  if (Engine* engine = Engine::Current()) {
    engine->Post(std::move(callback));
  } else {
    callback();
  }
}

void RegisterSuspended(std::coroutine_handle<> handle, const std::shared_ptr<TaskStateBase>& awaited) {
  Suspended()[handle.address()] = {handle, awaited};
}

void UnregisterSuspended(std::coroutine_handle<> handle) { Suspended().erase(handle.address()); }

void OnStateCompleted(const std::shared_ptr<TaskStateBase>& state, std::function<void()> callback) {
  if (!state) return;
  if (state->done)
    callback();
  else
    state->callbacks.push_back(std::move(callback));
}

void ForgetState(const std::shared_ptr<TaskStateBase>& state) {
  if (!state) return;
  if (state->done) {
    if (state->error) Log::Exception("Unobserved task failure: " + DescribeException(state->error));
    return;
  }
  // Complete reads this flag later and logs the error, if there is one.
  state->forgotten = true;
}

}  // namespace tuvari::detail

namespace tuvari {

void DestroySuspendedTasks() {
  auto& frames = detail::Suspended();
  // Destroying one frame can release others; take them one at a time.
  while (!frames.empty()) {
    auto it = frames.begin();
    detail::SuspendedFrame frame = it->second;
    frames.erase(it);
    // The awaited state must drop the handle too, otherwise its completion would resume a
    // destroyed frame.
    if (auto awaited = frame.awaited.lock()) std::erase(awaited->continuations, frame.handle);
    frame.handle.destroy();
  }
}

size_t SuspendedTaskCount() { return detail::Suspended().size(); }

}  // namespace tuvari
