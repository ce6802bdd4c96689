/*
 * Drives coroutines step by step: Start takes over a frame and runs it to its first wait, and the
 * stage methods later resume the routines whose wait is due. Resume is the central path; after a
 * step it either finishes the routine or stamps its new wait through PrepareWait. A finished
 * routine loses its handle at once, but its entry stays in entries_ until the outermost stage
 * ends, so pointers held by running loops stay valid. Finishing a routine also resumes those
 * waiting for it, so Finish and Resume can call each other recursively.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/platform/exception_text.h"
#include "engine/platform/log.h"

namespace tuvari {
namespace {

bool AcceptsFrame(WaitKind k) { return k != WaitKind::EndOfFrame && k != WaitKind::FixedStep; }
bool AcceptsEndOfFrame(WaitKind k) { return k == WaitKind::EndOfFrame; }
bool AcceptsFixed(WaitKind k) { return k == WaitKind::FixedStep; }

}  // namespace

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

Coroutine RoutineScheduler::Start(Component* host, Routine routine) {
  if (!routine) return {};
  if (host) {
    if (!host->IsAlive()) return {};
    if (!host->GetGameObject().ActiveInHierarchy()) {
      Log::Warning("Coroutine couldn't be started because the game object '" + host->GetName() + "' is inactive!");
      return {};
    }
  }
  auto entry = std::make_unique<Entry>();
  // Ownership of the coroutine frame passes to the entry here; the Routine no longer destroys it.
  entry->handle = routine.Release();
  entry->status = std::make_shared<detail::RoutineStatus>();
  entry->host = Handle<Component>(host);
  entry->hostKey = host;
  entry->hosted = host != nullptr;
  // These two must be set before the first step, because awaiting a nested Routine starts the
  // child through them.
  entry->handle.promise().scheduler = this;
  entry->handle.promise().host = host;
  // The entry lives on the heap, so this reference survives entries_ reallocating when the first
  // step starts more routines.
  Entry& ref = *entry;
  auto status = entry->status;
  entries_.push_back(std::move(entry));
  Resume(ref);  // the first step runs at once
  return Coroutine(status);
}

void RoutineScheduler::Resume(Entry& entry) {
  // A coroutine may be resumed only while suspended, so a call that arrives from inside its own
  // step is ignored.
  if (!entry.handle || entry.status->running) return;
  entry.status->running = true;
  entry.handle.resume();
  entry.status->running = false;
  if (auto error = entry.handle.promise().error) {
    Log::Exception("Routine failed: " + DescribeException(error));
    Finish(entry);
    return;
  }
  // A stop requested during the step, or a host lost in it, takes effect here, once the frame is
  // suspended and can be destroyed.
  if (entry.handle.done() || entry.status->stopRequested || (entry.hosted && !entry.host)) {
    Finish(entry);
    return;
  }
  PrepareWait(entry);
}

void RoutineScheduler::PrepareWait(Entry& entry) {
  RoutineWait& wait = entry.handle.promise().wait;
  const TimeState& time = engine_.GetTime();
  // The frame stamp holds timed and predicate waits back until a later frame, even for a wait of 0
  // seconds. At game time 12, a wait of 1.5 seconds sets until to 13.5.
  wait.frame = time.frameCount;
  if (wait.kind == WaitKind::GameSeconds) wait.until = time.gameTime + wait.seconds;
  if (wait.kind == WaitKind::RealSeconds) wait.until = time.realTime + wait.seconds;
}

void RoutineScheduler::Finish(Entry& entry) {
  if (!entry.handle) return;
  // The entry gives up its handle before the frame is destroyed, so destructors that call back
  // into the scheduler find it already finished. The done flag is set before the waiters resume,
  // so they see it.
  auto handle = std::exchange(entry.handle, {});
  handle.destroy();
  entry.status->done = true;
  ResumeWaitersOf(entry.status.get());
}

bool RoutineScheduler::IsDue(const Entry& entry, WaitKind) const {
  const RoutineWait& wait = entry.handle.promise().wait;
  const TimeState& time = engine_.GetTime();
  bool laterFrame = time.frameCount > wait.frame;
  // Routine and Completion waits have no later-frame check, so they can end in the frame in which
  // they began. An empty predicate counts as a met condition, for While as well.
  switch (wait.kind) {
    case WaitKind::NextFrame: return laterFrame;
    case WaitKind::GameSeconds: return laterFrame && time.gameTime >= wait.until;
    case WaitKind::RealSeconds: return laterFrame && time.realTime >= wait.until;
    case WaitKind::Until: return laterFrame && (!wait.predicate || wait.predicate());
    case WaitKind::While: return laterFrame && (!wait.predicate || !wait.predicate());
    case WaitKind::EndOfFrame: return true;
    case WaitKind::FixedStep: return true;
    case WaitKind::Routine: return !wait.other || wait.other->done;
    case WaitKind::Completion: return !wait.predicate || wait.predicate();
  }
  return false;
}

void RoutineScheduler::RunStage(bool (*accepts)(WaitKind)) {
  ++stageDepth_;
  // Steps can append to entries_ and invalidate its iterators, so the loop walks a copy of the
  // pointers.
  std::vector<Entry*> snapshot;
  snapshot.reserve(entries_.size());
  for (auto& e : entries_) snapshot.push_back(e.get());
  for (Entry* entry : snapshot) {
    if (!entry->handle || entry->status->running) continue;
    // The hosted flag tells a routine that lost its host from one started without any, which runs
    // on.
    if (entry->hosted && !entry->host) {
      Finish(*entry);
      continue;
    }
    const RoutineWait& wait = entry->handle.promise().wait;
    if (accepts(wait.kind) && IsDue(*entry, wait.kind)) Resume(*entry);
  }
  --stageDepth_;
  // A nested stage must not erase entries, since the outer stage's snapshot still points to them.
  if (stageDepth_ == 0) Compact();
}

void RoutineScheduler::RunFrameStage() { RunStage(AcceptsFrame); }
void RoutineScheduler::RunEndOfFrameStage() { RunStage(AcceptsEndOfFrame); }
void RoutineScheduler::RunFixedStage() { RunStage(AcceptsFixed); }

void RoutineScheduler::ResumeWaitersOf(const detail::RoutineStatus* status) {
  // Waiters are collected first because resuming one may add to entries_ during the walk.
  std::vector<Entry*> waiting;
  for (auto& e : entries_) {
    if (!e->handle || e->status->running) continue;
    const RoutineWait& wait = e->handle.promise().wait;
    if (wait.kind == WaitKind::Routine && wait.other.get() == status) waiting.push_back(e.get());
  }
  for (Entry* e : waiting) Resume(*e);
}

void RoutineScheduler::Stop(const Coroutine& coroutine) {
  if (!coroutine) return;
  for (auto& e : entries_) {
    if (e->status != coroutine.Status() || !e->handle) continue;
    if (e->status->running)
      e->status->stopRequested = true;  // destroyed once it suspends
    else
      Finish(*e);
    return;
  }
}

void RoutineScheduler::StopAll(const Component* host) {
  // The host address is only compared, never dereferenced, so entries match even when their handle
  // to the host is already empty.
  std::vector<Entry*> matching;
  for (auto& e : entries_)
    if (e->handle && e->hostKey == host && e->hosted) matching.push_back(e.get());
  for (Entry* e : matching) {
    // Finishing an earlier match resumes its waiters, which may have ended this one in the
    // meantime.
    if (!e->handle) continue;
    if (e->status->running)
      e->status->stopRequested = true;
    else
      Finish(*e);
  }
}

void RoutineScheduler::StopEverything() {
  // Destroying a frame may release handles that stop further routines.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (e.handle && !e.status->running) {
      // This bypasses Finish on purpose of order: waiting routines are not resumed while
      // everything is being torn down.
      auto handle = std::exchange(e.handle, {});
      handle.destroy();
      e.status->done = true;
    }
  }
  entries_.clear();
}

void RoutineScheduler::Compact() {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->handle; });
}

size_t RoutineScheduler::Count() const {
  // Finished entries that still await compaction have no handle and are not counted.
  return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return static_cast<bool>(e->handle); });
}

size_t RoutineScheduler::CountFor(const Component* host) const {
  return std::count_if(entries_.begin(), entries_.end(),
                       [host](const auto& e) { return e->handle && e->hostKey == host && e->hosted; });
}

}  // namespace tuvari
