#pragma once
#include <deque>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace tuvari {

// Runs queued routines, at most five at a time, in queue order; the queue is
// processed once per frame after the updates. Work queued on a destroyed
// runner is dropped.
class CoroutineRunner : public Component {
 public:
  static Handle<CoroutineRunner> instance;
  static constexpr int MaxConcurrentCoroutines = 5;

  int activeCoroutinesCount = 0;
  std::deque<Routine> actions;  // waiting routines, front first

  // end = true appends; false puts the routine first in line.
  void AddQueue(Routine routine, bool end);
  void AddQueue(std::function<void()> action, bool end);
  void EnqueueWait(float seconds);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine ProcessQueue();
  Routine RunCounted(Routine routine);
};

}  // namespace tuvari
