/*
 * Moves tweens and sequences along their timelines and turns positions into written values and
 * callbacks. Advance adds frame time and calls MoveTo, which begins the core once its delay is
 * over, finds the loop with Locate, draws it with RenderLoop and ends in Finish. For a sequence,
 * RenderLoop goes on to RenderSequence, which calls MoveTo on the children, so nesting is plain
 * recursion. Callbacks may kill the core being moved, which is why `active` is tested again after
 * they run.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/exception_text.h"
#include "engine/platform/log.h"

namespace tuvari::detail {
namespace {

void ResolveWaiters(TweenCore& c) {
  // The list is moved out first, so a waiter added while the results are being set cannot disturb
  // this loop.
  auto waiters = std::move(c.waiters);
  c.waiters.clear();
  for (auto& w : waiters) w.TrySetResult();
}

void Begin(TweenCore& c, bool topLevel) {
  c.started = true;
  if (c.plug) {
    c.plug->Begin(c.relative);
    if (c.speedBased) {
      // Until now `duration` held the speed: a distance of 10 at speed 5 becomes 2 seconds. Speed
      // 0 gives length 0 instead of a division by zero.
      const double speed = c.duration;
      c.duration = speed > 0 ? c.plug->Distance() / speed : 0;
      c.speedBased = false;  // fixed from now on, restarts included
    }
  }
  Fire(c.callbacks.onStart);
  if (topLevel && c.active) Fire(c.callbacks.onPlay);
}

// The loop and the time inside it for a timeline position.
void Locate(const TweenCore& c, double position, bool atEnd, int& loop, double& local) {
  const double e = std::max(0.0, position - c.delay);
  // A loop without length cannot be divided into: a finite tween goes to the end of its last loop,
  // an endless one stays in its current loop.
  if (c.duration <= kTimeEpsilon) {
    loop = c.Endless() ? c.loopIndex : c.loops - 1;
    local = c.duration;
    return;
  }
  if (atEnd) {
    loop = c.loops - 1;
    local = c.duration;
    return;
  }
  // The epsilon keeps summed frame times from falling just short of a loop end: with 2 second
  // loops, 3.9999995 already counts as loop 2, and the clamp below turns the slightly negative
  // local time into 0.
  const double k = std::floor((e + kTimeEpsilon) / c.duration);
  loop = static_cast<int>(k);
  if (!c.Endless()) loop = std::min(loop, c.loops - 1);
  local = std::clamp(e - loop * c.duration, 0.0, c.duration);
}

double ItemSpan(const SequenceItem& item) { return item.child ? item.child->Span() : 0; }

bool Reachable(SequenceItem& item) {
  if (!item.child->active) return false;
  // The system's frame step skips nested cores, so a nested tween's link is tested here, before
  // its setter can run.
  if (item.child->LinkDead()) {
    KillSilently(*item.child);
    return false;
  }
  return true;
}

void RenderSequence(TweenCore& c, double from, double to, bool fire) {
  // Equal positions count as forward, so the first draw at 0 still reaches the items that start at
  // 0.
  if (to >= from) {
    for (size_t i = 0; i < c.items.size() && c.active; ++i) {
      SequenceItem& item = c.items[i];
      if (item.start > to + kTimeEpsilon) break;  // ordered by start: nothing later is reached
      if (!item.child) {
        if (!item.fired) {
          // Marked even when `fire` is false: a quiet jump passes the callback without leaving it
          // due for later.
          item.fired = true;
          if (fire) Fire(item.callback);
        }
        continue;
      }
      // An item at 1 lasting 2 gets local time 2 when the sequence jumps to 5, so a long step
      // still brings it to its end. `given` starts at -1, so even local time 0 is passed on once.
      const double local = std::clamp(to - item.start, 0.0, ItemSpan(item));
      if (local == item.given || !Reachable(item)) continue;
      item.given = local;
      MoveTo(*item.child, local, false);
    }
    return;
  }
  // Last item first, so where several items write the same value, the earliest one writes last and
  // its value stands.
  for (size_t i = c.items.size(); i-- > 0 && c.active;) {
    SequenceItem& item = c.items[i];
    if (!item.child) {
      if (to < item.start - kTimeEpsilon) item.fired = false;  // runs again on the next forward pass
      continue;
    }
    if (item.given < 0) continue;
    const double local = std::clamp(to - item.start, 0.0, ItemSpan(item));
    if (local == item.given || !Reachable(item)) continue;
    item.given = local;
    MoveTo(*item.child, local, false);
  }
}

// Draws the tween at a time inside one of its loops.
void RenderLoop(TweenCore& c, int loop, double local, bool fire) {
  const bool backward = c.loopType == LoopType::Yoyo && loop % 2 == 1;
  double t = c.duration > kTimeEpsilon ? std::clamp(local / c.duration, 0.0, 1.0) : 1.0;
  // Time is mirrored before easing, so an odd yoyo loop retraces the same curve: a quarter of the
  // way in, it draws progress 0.75.
  if (backward) t = 1 - t;
  const float eased = Eases::Evaluate(c.ease, static_cast<float>(t));
  if (c.kind == TweenKind::Tweener) {
    // The plug adds the loop number to the eased progress: loop 2 at 0.5 writes the start plus 2.5
    // times the change.
    if (c.plug) c.plug->Apply(eased, static_cast<float>(t), c.loopType == LoopType::Incremental ? loop : 0);
    return;
  }
  // Ease values outside 0 to 1 are cut off, as a sequence has no time before its start or after
  // its end.
  const double inner = c.duration * std::clamp(static_cast<double>(eased), 0.0, 1.0);
  RenderSequence(c, c.inner, inner, fire);
  c.inner = inner;
}

void RewindItems(TweenCore& c) {
  for (size_t i = c.items.size(); i-- > 0;) {
    SequenceItem& item = c.items[i];
    item.fired = false;
    if (!item.child) continue;
    if (item.child->started) Rewind(*item.child);
    // A started child now stands at its start, so 0 is already given; one never started keeps -1
    // and still begins when reached.
    item.given = item.child->started ? 0 : -1;
  }
  c.inner = 0;
}

// A new loop begins going forward: restarting sequences put their items back.
void EnterLoop(TweenCore& c) {
  // A yoyo sequence keeps its items at the end, because the next loop runs back from there.
  if (c.kind == TweenKind::Sequence && c.loopType != LoopType::Yoyo) RewindItems(c);
}

void Finish(TweenCore& c, bool topLevel) {
  // Set before the callbacks, so a CompleteNow called from one of them returns at once.
  c.complete = true;
  if (topLevel) Fire(c.callbacks.onStepComplete);
  if (!c.active) return;
  Fire(c.callbacks.onComplete);
  ResolveWaiters(c);
  // A nested tween stays alive after its end, since its sequence may play it again in another
  // loop.
  if (topLevel && c.autoKill && c.active) Kill(c, false);
}

void KillNested(TweenCore& c) {
  for (SequenceItem& item : c.items)
    if (item.child) KillSilently(*item.child);
}

}  // namespace

void Fire(const std::function<void()>& callback) {
  if (!callback) return;
  // A copy: the callback may replace itself (or kill its tween) while it runs.
  std::function<void()> call = callback;
  try {
    call();
  } catch (...) {
    Log::Exception("Tween callback failed: " + DescribeException(std::current_exception()));
  }
}

// `system`, `generation` and `kind` are left alone. Clearing the callbacks and the plug also lets
// go of whatever they captured.
void TweenCore::Reset() {
  delay = 0;
  duration = 0;
  loops = 1;
  loopType = LoopType::Restart;
  ease = Ease::Linear;
  autoKill = true;
  realTime = false;
  speedBased = false;
  relative = false;
  target = nullptr;
  link.reset();
  callbacks = {};
  waiters.clear();
  active = false;
  playing = true;
  started = false;
  complete = false;
  nested = false;
  position = 0;
  clock = 0;
  loopIndex = 0;
  plug.reset();
  items.clear();
  lastInsertStart = 0;
  inner = 0;
}

void MoveTo(TweenCore& c, double position, bool topLevel) {
  if (!c.active) return;
  position = std::max(0.0, position);
  if (!c.started) {
    // During the delay only the position moves on; no value is written and no callback fires.
    if (position + kTimeEpsilon < c.delay) {
      c.position = position;
      return;
    }
    Begin(c, topLevel);
    if (!c.active) return;
  }
  const bool atEnd = !c.Endless() && position >= c.Span() - kTimeEpsilon;
  if (atEnd) position = c.Span();
  int loop = 0;
  double local = 0;
  Locate(c, position, atEnd, loop, local);
  bool fire = true;
  // Forward over loop ends: each loop is finished, then the next one entered.
  while (c.loopIndex < loop) {
    // A long step closes each loop it passes: from 0.5 to 4.5 with three 2 second loops, it draws
    // the ends of loops 0 and 1, then 0.5 into loop 2.
    RenderLoop(c, c.loopIndex, c.duration, true);
    if (topLevel) Fire(c.callbacks.onStepComplete);
    if (!c.active) return;
    ++c.loopIndex;
    EnterLoop(c);
  }
  if (c.loopIndex > loop) {  // backward across loops (inside a yoyo sequence): jump, quietly
    c.loopIndex = loop;
    fire = false;
  }
  RenderLoop(c, loop, local, fire);
  if (!c.active) return;
  c.position = position;
  Fire(c.callbacks.onUpdate);
  if (!c.active) return;
  // `complete` keeps OnComplete from firing again while the tween is held at its end; moving back
  // before the end clears it.
  if (atEnd && !c.complete)
    Finish(c, topLevel);
  else if (!atEnd)
    c.complete = false;
}

void Advance(TweenCore& c, double seconds) {
  if (!c.active || !c.playing || c.complete) return;
  MoveTo(c, c.position + seconds, true);
}

void Rewind(TweenCore& c) {
  // `started` stays set, so a replay uses the start value already read and does not fire OnStart
  // again.
  if (c.started) {
    if (c.kind == TweenKind::Sequence)
      RewindItems(c);
    else if (c.plug)
      c.plug->Apply(Eases::Evaluate(c.ease, 0), 0, 0);
  }
  c.position = 0;
  c.loopIndex = 0;
  c.complete = false;
}

void CompleteNow(TweenCore& c) {
  if (!c.active || c.complete) return;
  const bool topLevel = !c.nested;
  // Must come before Span() is used: a speed-based tween only gets its real duration in Begin.
  if (!c.started) {
    Begin(c, topLevel);
    if (!c.active) return;
  }
  if (!c.Endless()) {
    MoveTo(c, c.Span(), topLevel);
    return;
  }
  RenderLoop(c, c.loopIndex, c.duration, true);
  if (!c.active) return;
  // The end of the current loop: delay 1, loop index 2 and duration 2 give position 7.
  c.position = c.delay + (c.loopIndex + 1) * c.duration;
  Fire(c.callbacks.onUpdate);
  if (c.active) Finish(c, topLevel);
}

void Kill(TweenCore& c, bool complete) {
  if (!c.active) return;
  if (complete) CompleteNow(c);
  // With auto-kill, completing has already killed the core through Finish; without this test
  // OnKill would fire twice.
  if (!c.active) return;
  c.active = false;
  KillNested(c);
  Fire(c.callbacks.onKill);
  ResolveWaiters(c);
}

void Pause(TweenCore& c) {
  if (!c.active || !c.playing) return;
  c.playing = false;
  Fire(c.callbacks.onPause);
}

void Play(TweenCore& c) {
  if (!c.active || c.playing) return;
  c.playing = true;
  // Before the start nothing fires here, because Begin fires OnPlay itself when the delay ends.
  if (c.started) Fire(c.callbacks.onPlay);
}

void KillSilently(TweenCore& c) {
  if (!c.active) return;
  c.active = false;
  KillNested(c);
  // Awaiting code stays suspended: resuming it could run into the dead owner.
  c.waiters.clear();
}

}  // namespace tuvari::detail
