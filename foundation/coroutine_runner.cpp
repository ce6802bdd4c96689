#include "foundation/coroutine_runner.h"

#include "engine/core/engine.h"
#include "engine/platform/log.h"

namespace tuvari {

Handle<CoroutineRunner> CoroutineRunner::instance;

namespace {

Routine CallThenEndOfFrame(std::function<void()> action) {
  if (action) action();
  co_await WaitForEndOfFrame{};
}

Routine Wait(float seconds) { co_await WaitForSeconds{seconds}; }

// Frees the runner's slot however the counted routine ends: finished, failed
// or stopped with its host.
struct SlotGuard {
  Handle<CoroutineRunner> runner;
  ~SlotGuard() {
    if (CoroutineRunner* r = runner.Get()) --r->activeCoroutinesCount;
  }
};

}  // namespace

void CoroutineRunner::Awake() {
  if (instance && instance.Get() != this) {
    Log::Warning("CoroutineRunner instance already exists. Destroying duplicate.");
    GetEngine().Destroy(this);
    return;
  }
  instance = Handle<CoroutineRunner>(this);
  StartCoroutine(ProcessQueue());
}

void CoroutineRunner::OnDestroy() {
  actions.clear();
  StopAllCoroutines();
}

void CoroutineRunner::AddQueue(Routine routine, bool end) {
  if (end)
    actions.push_back(std::move(routine));
  else
    actions.push_front(std::move(routine));
}

void CoroutineRunner::AddQueue(std::function<void()> action, bool end) { AddQueue(CallThenEndOfFrame(std::move(action)), end); }

void CoroutineRunner::EnqueueWait(float seconds) { AddQueue(Wait(seconds), true); }

Routine CoroutineRunner::ProcessQueue() {
  for (;;) {
    // Slots freed while this step starts routines (a routine that ends in its
    // first step) are refilled at the next step, in the next frame.
    for (int free = MaxConcurrentCoroutines - activeCoroutinesCount; free > 0 && !actions.empty(); --free) {
      Routine next = std::move(actions.front());
      actions.pop_front();
      StartCoroutine(RunCounted(std::move(next)));
    }
    co_await NextFrame{};
  }
}

Routine CoroutineRunner::RunCounted(Routine routine) {
  ++activeCoroutinesCount;
  SlotGuard guard{Handle<CoroutineRunner>(this)};
  co_await std::move(routine);  // its first step runs at once
}

}  // namespace tuvari
