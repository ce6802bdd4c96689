#pragma once
#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tuvari {

template <class T>
class Task;

namespace detail {

// Completion state shared by a task, its producer and its awaiters. The
// result and the error are written before `done` is set, so another thread may
// poll IsCompleted and then read them; everything else is main-thread only.
struct TaskStateBase : std::enable_shared_from_this<TaskStateBase> {
  std::atomic<bool> done = false;
  bool forgotten = false;  // fire and forget: a failure is logged on completion
  std::exception_ptr error;
  std::vector<std::coroutine_handle<>> continuations;
  std::vector<std::function<void()>> callbacks;
  virtual ~TaskStateBase() = default;
  // Marks done and schedules every continuation and callback.
  void Complete();
};

template <class T>
struct TaskState : TaskStateBase {
  std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

// Where the continuation of an awaited task runs once it completes: on the
// current engine's main-thread queue (run with the routines), or at once when
// no engine runs.
void ScheduleContinuation(std::coroutine_handle<> handle);
void ScheduleCallback(std::function<void()> callback);

// Async frames suspended on an awaiter are tracked so that an engine shutting
// down can destroy the ones that will never resume.
void RegisterSuspended(std::coroutine_handle<> handle, const std::shared_ptr<TaskStateBase>& awaited);
void UnregisterSuspended(std::coroutine_handle<> handle);

template <class T>
struct TaskAwaiter {
  std::shared_ptr<TaskState<T>> state;
  std::coroutine_handle<> self;
  bool await_ready() const noexcept { return state->done; }
  void await_suspend(std::coroutine_handle<> h) {
    self = h;
    state->continuations.push_back(h);
    RegisterSuspended(h, state);
  }
  T await_resume() {
    if (self) UnregisterSuspended(self);
    if (state->error) std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>) return *state->value;
  }
};

struct TaskPromiseBase {
  std::suspend_never initial_suspend() noexcept { return {}; }  // runs at once, like an async method
  std::suspend_never final_suspend() noexcept { return {}; }    // the frame frees itself; the state lives on
};

}  // namespace detail

namespace detail {
template <class T>
struct TaskPromise;
}  // namespace detail

// An asynchronous result. A coroutine returning Task<T> starts at once and runs
// up to its first unfinished await; awaiting a finished task continues
// synchronously, otherwise the continuation runs on the main thread.
template <class T>
class Task {
 public:
  using promise_type = detail::TaskPromise<T>;

  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

  template <class U = T>
    requires(!std::is_void_v<U>)
  static Task FromResult(U value) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->value = std::move(value);
    state->done = true;
    return Task(state);
  }
  template <class U = T>
    requires std::is_void_v<U>
  static Task CompletedTask() {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->done = true;
    return Task(state);
  }
  static Task FromException(std::exception_ptr error) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->error = error;
    state->done = true;
    return Task(state);
  }

  bool IsValid() const { return state_ != nullptr; }
  bool IsCompleted() const { return state_ && state_->done; }
  bool IsFaulted() const { return IsCompleted() && state_->error; }
  std::exception_ptr Error() const { return state_ ? state_->error : nullptr; }
  // The result; rethrows the task's error. Only valid once completed.
  T GetResult() const {
    if (!IsCompleted()) throw std::logic_error("task result read before completion");
    if (state_->error) std::rethrow_exception(state_->error);
    if constexpr (!std::is_void_v<T>) return *state_->value;
  }
  // Runs the callback once completed (at once when it already is).
  void OnCompleted(std::function<void()> callback) const;
  // Fire and forget: a failure is caught and logged.
  void Forget() const;

  detail::TaskAwaiter<T> operator co_await() const { return {state_, {}}; }
  const std::shared_ptr<detail::TaskState<T>>& State() const { return state_; }

 private:
  std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {

template <class T>
struct TaskPromiseCommon : TaskPromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  Task<T> get_return_object() { return Task<T>(state); }
  void unhandled_exception() {
    state->error = std::current_exception();
    state->Complete();
  }
};

template <class T>
struct TaskPromise : TaskPromiseCommon<T> {
  void return_value(T value) {
    this->state->value = std::move(value);
    this->state->Complete();
  }
};

template <>
struct TaskPromise<void> : TaskPromiseCommon<void> {
  void return_void() { state->Complete(); }
};

}  // namespace detail

namespace detail {
void OnStateCompleted(const std::shared_ptr<TaskStateBase>& state, std::function<void()> callback);
void ForgetState(const std::shared_ptr<TaskStateBase>& state);
}  // namespace detail

template <class T>
void Task<T>::OnCompleted(std::function<void()> callback) const {
  detail::OnStateCompleted(state_, std::move(callback));
}
template <class T>
void Task<T>::Forget() const {
  detail::ForgetState(state_);
}

// The producer side of a task.
template <class T>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}
  Task<T> GetTask() const { return Task<T>(state_); }

  template <class... V>
  bool TrySetResult(V&&... value) {
    if (state_->done) return false;
    if constexpr (!std::is_void_v<T>) state_->value.emplace(std::forward<V>(value)...);
    state_->Complete();
    return true;
  }
  template <class... V>
  void SetResult(V&&... value) {
    if (!TrySetResult(std::forward<V>(value)...)) throw std::logic_error("task already completed");
  }
  bool TrySetException(std::exception_ptr error) {
    if (state_->done) return false;
    state_->error = error;
    state_->Complete();
    return true;
  }
  void SetException(std::exception_ptr error) {
    if (!TrySetException(error)) throw std::logic_error("task already completed");
  }

 private:
  std::shared_ptr<detail::TaskState<T>> state_;
};

// Destroys every async frame still suspended (engine shutdown; tests).
void DestroySuspendedTasks();
size_t SuspendedTaskCount();

}  // namespace tuvari
