#pragma once
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"

namespace tuvari {

// Runs queued asynchronous actions on the main thread, one at a time, starting
// at most one per frame. Enqueue may be called from any thread.
class MainThreadDispatcher : public Component {
 public:
  using Action = std::function<Task<void>()>;

  // The dispatcher; creates an object "MainThreadDispatcher" with one when there is none.
  static MainThreadDispatcher* Instance();
  // The task completes with true once the action's own task succeeded, false when it failed.
  Task<bool> Enqueue(Action action);

  bool IsProcessing() const { return isProcessingQueue; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  static Handle<MainThreadDispatcher> instance;
  std::mutex executionQueueLock;  // guards executionQueue only
  std::deque<std::function<void()>> executionQueue;
  bool isProcessingQueue = false;  // main thread only
};

}  // namespace tuvari
