#include "foundation/main_thread_dispatcher.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/platform/exception_text.h"
#include "engine/platform/log.h"

namespace tuvari {

Handle<MainThreadDispatcher> MainThreadDispatcher::instance;

MainThreadDispatcher* MainThreadDispatcher::Instance() {
  if (!instance) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    engine->CreateObject("MainThreadDispatcher")->AddComponent<MainThreadDispatcher>();
  }
  return instance.Get();
}

void MainThreadDispatcher::Awake() {
  if (instance && instance.Get() != this) {
    GetEngine().Destroy(&GetGameObject());
    return;
  }
  instance = Handle<MainThreadDispatcher>(this);
  GetEngine().DontDestroyOnLoad(&GetGameObject());
}

Task<bool> MainThreadDispatcher::Enqueue(Action action) {
  auto source = std::make_shared<TaskCompletionSource<bool>>();
  Task<bool> task = source->GetTask();
  Handle<MainThreadDispatcher> self(this);
  auto wrapper = [self, source, action = std::move(action)] {
    // A failed action, thrown or faulted, answers false and frees the queue.
    auto finish = [self, source](bool ok) {
      source->TrySetResult(ok);
      if (MainThreadDispatcher* d = self.Get()) d->isProcessingQueue = false;
    };
    Task<void> running;
    try {
      running = action ? action() : Task<void>::CompletedTask();
    } catch (...) {
      Log::Exception("Dispatcher action failed: " + DescribeException(std::current_exception()));
      finish(false);
      return;
    }
    if (!running.IsValid()) {
      finish(true);
      return;
    }
    running.OnCompleted([running, finish] {
      if (running.IsFaulted()) Log::Exception("Dispatcher action failed: " + DescribeException(running.Error()));
      finish(!running.IsFaulted());
    });
  };
  {
    std::lock_guard<std::mutex> guard(executionQueueLock);
    executionQueue.push_back(std::move(wrapper));
  }
  return task;
}

void MainThreadDispatcher::Update() {
  if (isProcessingQueue) return;
  std::function<void()> next;
  {
    std::lock_guard<std::mutex> guard(executionQueueLock);
    if (executionQueue.empty()) return;
    next = std::move(executionQueue.front());
    executionQueue.pop_front();
  }
  isProcessingQueue = true;
  next();
}

}  // namespace tuvari
