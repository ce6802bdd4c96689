/*
 * Records each advert call as text, remembers its listener and, when autoRespond is set, queues a
 * reply that a posted engine task runs later. Replies wait in one list rather than inside the
 * posted task, so CancelCallbacks can still drop those of a listener that is going away. The task
 * tests a shared flag, cleared by the destructor, before it touches the service.
 */
#include "services/scripted_advert_service.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace tuvari {

ScriptedAdvertService::ScriptedAdvertService() = default;

ScriptedAdvertService::~ScriptedAdvertService() { *alive_ = false; }

void ScriptedAdvertService::Initialize(const std::string& gameId, bool testMode,
                                       AdvertInitializationListener* listener) {
  calls.push_back("Initialize " + gameId + (testMode ? " test" : " live"));
  initializationListener = listener;
  Answer(listener, [this, listener] {
    // This runs for a null listener too, so the service still becomes initialised. Cancelling the
    // listener before the reply is due drops this step with it.
    initialized_ = true;
    if (listener) listener->OnInitializationComplete();
  });
}

void ScriptedAdvertService::Load(const std::string& adUnitId, AdvertLoadListener* listener) {
  calls.push_back("Load " + adUnitId);
  loadListener = listener;
  Answer(listener, [listener, adUnitId] {
    if (listener) listener->OnAdLoaded(adUnitId);
  });
}

void ScriptedAdvertService::Show(const std::string& adUnitId, AdvertShowListener* listener) {
  calls.push_back("Show " + adUnitId);
  showListener = listener;
  Answer(listener, [listener, adUnitId] {
    if (!listener) return;
    listener->OnShowStart(adUnitId);
    listener->OnShowComplete(adUnitId, AdvertShowCompletionState::Completed);
  });
}

void ScriptedAdvertService::CancelCallbacks(const void* listener) {
  std::erase_if(due_, [listener](const Due& d) { return d.listener == listener; });
  if (initializationListener == listener) initializationListener = nullptr;
  if (loadListener == listener) loadListener = nullptr;
  if (showListener == listener) showListener = nullptr;
}

int ScriptedAdvertService::CountCalls(std::string_view prefix) const {
  return static_cast<int>(std::ranges::count_if(calls, [prefix](const std::string& c) { return c.starts_with(prefix); }));
}

// Callbacks come later, on the main thread, as a real service delivers them.
void ScriptedAdvertService::Answer(const void* listener, std::function<void()> call) {
  if (!autoRespond) return;
  due_.push_back(Due{listener, std::move(call)});
  Engine* engine = Engine::Current();
  // Without an engine the reply stays in the list until a later call posts a task, which then runs
  // both.
  if (!engine) return;
  engine->Post([this, alive = alive_] {
    if (*alive) RunDue();
  });
}

void ScriptedAdvertService::RunDue() {
  std::vector<Due> now;
  // Swapping the list out first lets a callback call Load or Show again: the new reply goes into
  // the emptied list and waits for its own task. With two replies due, the first task runs both
  // and the second finds nothing.
  now.swap(due_);
  for (Due& d : now) d.call();
}

}  // namespace tuvari
