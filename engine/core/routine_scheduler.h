#pragma once
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace tuvari {

class Engine;
class Component;

// Owns every running routine and resumes each at the frame stage its wait
// names: game and real waits, predicates, routines and tasks after the
// updates; end-of-frame waits after rendering; fixed-step waits after each
// physics step. Routines started while a stage runs are first resumed in a
// later stage.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Starts a routine (host may be null for an engine-level routine) and runs
  // it at once up to its first wait.
  Coroutine Start(Component* host, Routine routine);
  void Stop(const Coroutine& coroutine);
  void StopAll(const Component* host);
  void StopEverything();

  void RunFrameStage();
  void RunEndOfFrameStage();
  void RunFixedStage();

  size_t Count() const;
  size_t CountFor(const Component* host) const;

 private:
  struct Entry {
    Routine::HandleType handle;
    std::shared_ptr<detail::RoutineStatus> status;
    Handle<Component> host;
    const Component* hostKey = nullptr;
    bool hosted = false;
  };

  void Resume(Entry& entry);
  void Finish(Entry& entry);
  void PrepareWait(Entry& entry);
  bool IsDue(const Entry& entry, WaitKind stageKind) const;
  void RunStage(bool (*accepts)(WaitKind));
  void ResumeWaitersOf(const detail::RoutineStatus* status);
  void Compact();

  Engine& engine_;
  std::vector<std::unique_ptr<Entry>> entries_;
  int stageDepth_ = 0;
};

}  // namespace tuvari
