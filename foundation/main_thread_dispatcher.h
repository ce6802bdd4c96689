#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"

namespace tuvari {

// Runs queued asynchronous actions on the main thread, one at a time, starting
// at most one per frame. Enqueue may be called from any thread, and the task
// it returns may be polled from any thread (IsCompleted, then GetResult).
class MainThreadDispatcher : public Component {
 public:
  using Action = std::function<Task<void>()>;

  // The dispatcher; creates an object "MainThreadDispatcher" with one when
  // there is none. The new one is registered at once, so inside a scene build
  // (where it wakes only when the build ends) the same one is returned.
  static MainThreadDispatcher* Instance();
  // The task completes with true once the action's own task succeeded, false
  // when it failed. It faults when the dispatcher goes before the action has
  // finished, so a waiting caller always wakes.
  Task<bool> Enqueue(Action action);

  bool IsProcessing() const { return isProcessingQueue; }

  ~MainThreadDispatcher() override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using Source = std::shared_ptr<TaskCompletionSource<bool>>;
  struct Pending {
    Action action;
    Source source;
  };

  void Run(Pending pending);
  // Answers the running action's caller once its task has completed.
  void Finish();
  // Faults the running and the waiting actions' tasks and refuses later ones.
  void Close();

  static Handle<MainThreadDispatcher> instance;
  std::mutex executionQueueLock;  // guards executionQueue and closed
  std::deque<Pending> executionQueue;
  bool closed = false;
  // Main thread only: the running action's task and its caller's answer.
  bool isProcessingQueue = false;
  Task<void> runningTask;
  Source running;
};

}  // namespace tuvari
