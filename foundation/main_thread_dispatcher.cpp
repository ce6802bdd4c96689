#include "foundation/main_thread_dispatcher.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/platform/exception_text.h"
#include "engine/platform/log.h"

namespace tuvari {
namespace {

std::exception_ptr DispatcherGone() {
  return std::make_exception_ptr(std::runtime_error("MainThreadDispatcher went away before the action finished"));
}

}  // namespace

Handle<MainThreadDispatcher> MainThreadDispatcher::instance;

MainThreadDispatcher* MainThreadDispatcher::Instance() {
  if (!instance) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    // Registered before it wakes: inside a build Awake comes only at its end.
    instance = engine->CreateObject("MainThreadDispatcher")->AddComponent<MainThreadDispatcher>();
  }
  return instance.Get();
}

MainThreadDispatcher::~MainThreadDispatcher() { Close(); }

void MainThreadDispatcher::Awake() {
  if (instance && instance.Get() != this) {
    GetEngine().Destroy(&GetGameObject());
    return;
  }
  instance = Handle<MainThreadDispatcher>(this);
  GetEngine().DontDestroyOnLoad(&GetGameObject());
}

void MainThreadDispatcher::OnDestroy() { Close(); }

void MainThreadDispatcher::Close() {
  std::deque<Pending> waiting;
  {
    std::lock_guard<std::mutex> guard(executionQueueLock);
    closed = true;
    waiting.swap(executionQueue);
  }
  if (running) running->TrySetException(DispatcherGone());
  running.reset();
  runningTask = {};
  for (Pending& p : waiting) p.source->TrySetException(DispatcherGone());
}

Task<bool> MainThreadDispatcher::Enqueue(Action action) {
  // Only the queue is shared with the calling thread; the task is completed on the main thread.
  auto source = std::make_shared<TaskCompletionSource<bool>>();
  Task<bool> task = source->GetTask();
  std::lock_guard<std::mutex> guard(executionQueueLock);
  if (closed) return Task<bool>::FromException(DispatcherGone());
  executionQueue.push_back({std::move(action), std::move(source)});
  return task;
}

// The running task is checked here rather than through a callback on it, so an
// action whose task never completes holds nothing of the dispatcher's.
void MainThreadDispatcher::Update() {
  if (isProcessingQueue) {
    if (runningTask.IsValid() && !runningTask.IsCompleted()) return;
    Finish();
  }
  Pending next;
  {
    std::lock_guard<std::mutex> guard(executionQueueLock);
    if (executionQueue.empty()) return;
    next = std::move(executionQueue.front());
    executionQueue.pop_front();
  }
  Run(std::move(next));
}

void MainThreadDispatcher::Run(Pending pending) {
  isProcessingQueue = true;
  running = std::move(pending.source);
  try {
    runningTask = pending.action ? pending.action() : Task<void>::CompletedTask();
  } catch (...) {
    runningTask = Task<void>::FromException(std::current_exception());
  }
  if (!runningTask.IsValid() || runningTask.IsCompleted()) Finish();
}

// A failed action, thrown or faulted, answers false and frees the queue.
void MainThreadDispatcher::Finish() {
  const bool ok = !runningTask.IsFaulted();
  if (!ok) Log::Exception("Dispatcher action failed: " + DescribeException(runningTask.Error()));
  Source answer = std::move(running);
  running.reset();
  runningTask = {};
  isProcessingQueue = false;
  if (answer) answer->TrySetResult(ok);
}

}  // namespace tuvari
