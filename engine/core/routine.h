#pragma once
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tuvari {

class Component;
class RoutineScheduler;

// What a suspended routine waits for before its next step.
enum class WaitKind { NextFrame, GameSeconds, RealSeconds, Until, While, EndOfFrame, FixedStep, Routine, Completion };

namespace detail {
struct RoutineStatus {
  bool done = false;
  bool running = false;
  bool stopRequested = false;
};
}  // namespace detail

struct RoutineWait {
  WaitKind kind = WaitKind::NextFrame;
  double seconds = 0;                         // GameSeconds / RealSeconds: the duration
  double until = 0;                           // filled by the scheduler: the clock value to reach
  std::function<bool()> predicate;            // Until / While / Completion
  std::shared_ptr<detail::RoutineStatus> other;  // Routine
  long long frame = 0;                        // frame in which the wait began
};

// A handle to a started routine: tells whether it has finished; stops it via
// Component::StopCoroutine. Empty when the start was refused.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::shared_ptr<detail::RoutineStatus> status) : status_(std::move(status)) {}
  bool IsDone() const { return !status_ || status_->done; }
  explicit operator bool() const { return status_ != nullptr; }
  const std::shared_ptr<detail::RoutineStatus>& Status() const { return status_; }

 private:
  std::shared_ptr<detail::RoutineStatus> status_;
};

// Awaitables for routines. Game-time waits stop while the time scale is 0;
// real-time waits go on.
struct NextFrame {};
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

// Anything with IsCompleted() and GetResult() (Task<T> among them) can be awaited.
template <class A>
concept CompletionAwaitable = requires(A a) {
  { a.IsCompleted() } -> std::convertible_to<bool>;
  a.GetResult();
};

// Return type of a frame-stepped routine: a C++ coroutine that co_awaits the
// waits above, another Coroutine, a nested Routine or a task.
class Routine {
 public:
  struct promise_type;
  using HandleType = std::coroutine_handle<promise_type>;

  struct WaitAwaiter {
    RoutineWait wait;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(HandleType h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
  };

  template <class A>
  struct CompletionAwaiter {
    A awaitable;
    bool await_ready() { return awaitable.IsCompleted(); }
    void await_suspend(HandleType h) {
      A copy = awaitable;
      RoutineWait w;
      w.kind = WaitKind::Completion;
      w.predicate = [copy]() mutable { return copy.IsCompleted(); };
      h.promise().wait = std::move(w);
    }
    decltype(auto) await_resume() { return awaitable.GetResult(); }
  };

  static WaitAwaiter Wait(WaitKind kind, double seconds = 0, std::function<bool()> predicate = {}) {
    WaitAwaiter awaiter;
    awaiter.wait.kind = kind;
    awaiter.wait.seconds = seconds;
    awaiter.wait.predicate = std::move(predicate);
    return awaiter;
  }

  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    RoutineScheduler* scheduler = nullptr;
    Component* host = nullptr;

    Routine get_return_object() { return Routine(HandleType::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    WaitAwaiter await_transform(NextFrame) { return Wait(WaitKind::NextFrame); }
    WaitAwaiter await_transform(WaitForSeconds w) { return Wait(WaitKind::GameSeconds, w.seconds); }
    WaitAwaiter await_transform(WaitForSecondsRealtime w) { return Wait(WaitKind::RealSeconds, w.seconds); }
    WaitAwaiter await_transform(WaitUntil w) { return Wait(WaitKind::Until, 0, std::move(w.predicate)); }
    WaitAwaiter await_transform(WaitWhile w) { return Wait(WaitKind::While, 0, std::move(w.predicate)); }
    WaitAwaiter await_transform(WaitForEndOfFrame) { return Wait(WaitKind::EndOfFrame); }
    WaitAwaiter await_transform(WaitForFixedUpdate) { return Wait(WaitKind::FixedStep); }
    WaitAwaiter await_transform(const Coroutine& other);
    WaitAwaiter await_transform(Routine child);
    template <CompletionAwaitable A>
    CompletionAwaiter<std::decay_t<A>> await_transform(A&& awaitable) {
      return {std::forward<A>(awaitable)};
    }
  };

  Routine() = default;
  explicit Routine(HandleType h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  HandleType Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  HandleType handle_;
};

}  // namespace tuvari
