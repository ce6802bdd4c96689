#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_enums.h"
#include "engine/tween/tween_plug.h"

namespace tuvari {
class TweenSystem;
}

namespace tuvari::detail {

// Times closer than this count as equal (frame lengths add up in doubles).
inline constexpr double kTimeEpsilon = 1e-6;

enum class TweenKind : std::uint8_t { Tweener = 0, Sequence = 1 };

struct TweenCallbacks {
  std::function<void()> onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill;
};

class TweenCore;
using CorePtr = std::shared_ptr<TweenCore>;

// One entry of a sequence: a nested tween, or a callback when `child` is null.
struct SequenceItem {
  double start = 0;
  CorePtr child;
  std::function<void()> callback;
  double given = -1;   // child: the position it was last moved to (-1: never reached)
  bool fired = false;  // callback: already run on this pass
};

// The state of one tween, sequence or delayed call. Cores are pooled by the
// tween system and reused; handles tell a reused core by its generation.
//
// Timeline: a tween runs its delay once, then `loops` loops of `duration`.
// `position` counts from the start of the delay. A tween "starts" when its
// position first reaches the end of the delay: then it reads its start value,
// fixes a speed-based duration, and fires OnStart and OnPlay.
class TweenCore {
 public:
  explicit TweenCore(TweenKind k) : kind(k) {}

  // Back to a fresh core of the same kind (the generation is kept).
  void Reset();

  bool Endless() const { return loops < 0; }
  // Delay plus every loop; infinite when endless.
  double Span() const {
    return Endless() ? std::numeric_limits<double>::infinity() : delay + duration * loops;
  }
  bool LinkDead() const { return link && !link->object; }

  TweenSystem* system = nullptr;
  std::uint32_t generation = 0;
  const TweenKind kind;

  // Settings.
  double delay = 0;
  double duration = 0;  // one loop; while speed-based and not started: the speed (units per second)
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Linear;
  bool autoKill = true;
  bool realTime = false;
  bool speedBased = false;
  bool relative = false;
  const void* target = nullptr;
  std::shared_ptr<Liveness> link;  // killed silently once this object is destroyed
  TweenCallbacks callbacks;
  std::vector<TaskCompletionSource<void>> waiters;

  // State.
  bool active = false;
  bool playing = true;
  bool started = false;
  bool complete = false;
  bool nested = false;
  double position = 0;
  double clock = 0;  // the clock value it was last advanced to
  int loopIndex = 0;

  std::unique_ptr<TweenPlug> plug;  // tweens; null for a delayed call
  std::vector<SequenceItem> items;  // sequences, ordered by start
  double lastInsertStart = 0;       // where Join puts the next item
  double inner = 0;                 // sequences: time inside the current loop as last drawn
};

// Moves a tween to a position of its timeline, forward or backward, writing
// values and firing callbacks on the way. Top-level tweens also fire step
// completions, and auto-kill at their end.
void MoveTo(TweenCore& core, double position, bool topLevel);
// A top-level frame step: on by this many seconds while playing.
void Advance(TweenCore& core, double seconds);
// Back to the start values, position 0, without callbacks.
void Rewind(TweenCore& core);
// Straight to the end (the end of the current loop when endless).
void CompleteNow(TweenCore& core);
// Kills with OnKill and resolves the awaiting tasks; completes first when asked.
void Kill(TweenCore& core, bool complete);
// Kills without calling anything (its target or owner is gone).
void KillSilently(TweenCore& core);
// Pause and resume; OnPause and OnPlay fire on a change (OnPlay once started).
void Pause(TweenCore& core);
void Play(TweenCore& core);
// Runs a callback; a failure is logged and the tween goes on.
void Fire(const std::function<void()>& callback);

}  // namespace tuvari::detail
