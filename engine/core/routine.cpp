#include "engine/core/routine.h"

#include "engine/core/routine_scheduler.h"

namespace tuvari {

Routine::WaitAwaiter Routine::promise_type::await_transform(const Coroutine& other) {
  WaitAwaiter awaiter = Wait(WaitKind::Routine);
  awaiter.wait.other = other.Status();
  awaiter.ready = other.IsDone();
  return awaiter;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Routine child) {
  // A nested routine runs as a routine of the same host; the parent waits for it.
  Coroutine started = scheduler ? scheduler->Start(host, std::move(child)) : Coroutine();
  return await_transform(started);
}

}  // namespace tuvari
