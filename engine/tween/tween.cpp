/*
 * Implements the handles through which callers set up and steer tweens. A handle shares a
 * TweenCore and remembers the generation it was made for; its methods go through Core(), so calls
 * on a stale handle have no effect and queries return neutral values. Setters write into the core,
 * while pausing, rewinding, completing and killing are left to functions in detail. A Sequence
 * gathers child cores and callbacks in its own core's item list, ordered by start, and takes them
 * only before it has started.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tween_system.h"

namespace tuvari {

using detail::TweenCore;

// The generation is read from core_, as the parameter has been moved from by then; core_ must
// therefore be declared before generation_.
TweenHandle::TweenHandle(std::shared_ptr<TweenCore> core)
    : core_(std::move(core)), generation_(core_ ? core_->generation : 0) {}

// The generation check tells apart successive uses of one core: a handle that remembers 3 gets
// null once the core says 4, even if the core is active again.
TweenCore* TweenHandle::Core() const {
  if (!core_ || core_->generation != generation_ || !core_->system || !core_->active) return nullptr;
  return core_.get();
}

// For callers that keep the core beyond the call, as a sequence does with its children.
std::shared_ptr<TweenCore> TweenHandle::SharedCore() const { return Core() ? core_ : nullptr; }

bool TweenHandle::IsPlaying() const {
  const TweenCore* c = Core();
  return c && c->playing && !c->complete;
}

bool TweenHandle::IsComplete() const {
  const TweenCore* c = Core();
  return c && c->complete;
}

bool TweenHandle::IsStarted() const {
  const TweenCore* c = Core();
  return c && c->started;
}

// Before a speed-based tween starts, its `duration` field still holds a speed, so 0 is returned.
// Endless tweens give -1 when loops are included. A duration of 2 with 3 loops gives 6 with loops
// and 2 without.
float TweenHandle::Duration(bool includeLoops) const {
  const TweenCore* c = Core();
  if (!c || (c->speedBased && !c->started)) return 0;
  if (includeLoops && c->Endless()) return -1;
  return static_cast<float>(includeLoops ? c->duration * c->loops : c->duration);
}

float TweenHandle::Elapsed() const {
  const TweenCore* c = Core();
  // The position counts the delay as well: with a delay of 1, position 0.4 reports 0 and position
  // 3 reports 2.
  return c ? static_cast<float>(std::max(0.0, c->position - c->delay)) : 0.0f;
}

int TweenHandle::CompletedLoops() const {
  const TweenCore* c = Core();
  if (!c) return 0;
  // Once a finite tween is complete its full loop count is reported instead of the running index.
  return c->complete && !c->Endless() ? c->loops : c->loopIndex;
}

const void* TweenHandle::Target() const {
  const TweenCore* c = Core();
  return c ? c->target : nullptr;
}

void TweenHandle::Pause() {
  if (TweenCore* c = Core()) detail::Pause(*c);
}

void TweenHandle::Play() {
  if (TweenCore* c = Core()) detail::Play(*c);
}

void TweenHandle::TogglePause() {
  if (TweenCore* c = Core()) c->playing ? detail::Pause(*c) : detail::Play(*c);
}

void TweenHandle::Restart(bool includeDelay) {
  TweenCore* c = Core();
  if (!c) return;
  detail::Rewind(*c);
  // As the position includes the delay, placing it at the delay skips the wait.
  if (!includeDelay) c->position = c->delay;
  c->playing = true;
  if (c->started) detail::Fire(c->callbacks.onPlay);
}

void TweenHandle::Rewind() {
  if (TweenCore* c = Core()) {
    detail::Rewind(*c);
    detail::Pause(*c);
  }
}

void TweenHandle::Complete() {
  if (TweenCore* c = Core()) detail::CompleteNow(*c);
}

void TweenHandle::Kill(bool complete) {
  if (TweenCore* c = Core()) detail::Kill(*c, complete);
}

// A dead or completed tween gives a finished task, so awaiting it does not block. Otherwise a copy
// of the source stays in the core's waiters, while the caller gets its task.
Task<void> TweenHandle::WaitForCompletion() const {
  TweenCore* c = Core();
  if (!c || c->complete) return Task<void>::CompletedTask();
  TaskCompletionSource<void> source;
  c->waiters.push_back(source);
  return source.GetTask();
}

// Common path of the setters: the edit runs only on a live core, but the handle is returned either
// way, so a chain of calls on a dead tween runs through without effect.
template <class Self>
template <class F>
Self& TweenOptions<Self>::Edit(F&& edit) {
  if (TweenCore* c = Core()) edit(*c);
  return Me();
}

template <class Self>
Self& TweenOptions<Self>::SetDelay(float seconds) {
  return Edit([&](TweenCore& c) { c.delay = std::max(0.0f, seconds); });
}

template <class Self>
Self& TweenOptions<Self>::SetEase(Ease ease) {
  return Edit([&](TweenCore& c) { c.ease = ease; });
}

template <class Self>
Self& TweenOptions<Self>::SetLoops(int count, LoopType type) {
  return Edit([&](TweenCore& c) {
    // Every negative count is stored as -1, and 0 becomes 1, so a tween plays at least once.
    c.loops = count < 0 ? -1 : std::max(1, count);
    c.loopType = type;
  });
}

template <class Self>
Self& TweenOptions<Self>::SetAutoKill(bool autoKill) {
  return Edit([&](TweenCore& c) { c.autoKill = autoKill; });
}

template <class Self>
Self& TweenOptions<Self>::SetRealTime(bool realTime) {
  return Edit([&](TweenCore& c) {
    c.realTime = realTime;
    c.clock = c.system->ClockNow(realTime);  // runs on the new clock from now
  });
}

template <class Self>
Self& TweenOptions<Self>::SetTarget(const void* target) {
  return Edit([&](TweenCore& c) { c.target = target; });
}

template <class Self>
Self& TweenOptions<Self>::SetLink(const Object& owner) {
  return Edit([&](TweenCore& c) { c.link = owner.Life(); });
}

// Each use defines one setter. It replaces the stored callback, so setting the same event twice
// keeps only the second one.
#define TUVARI_TWEEN_CALLBACK(Setter, field)                                            \
  template <class Self>                                                                 \
  Self& TweenOptions<Self>::Setter(std::function<void()> callback) {                    \
    return Edit([&](TweenCore& c) { c.callbacks.field = std::move(callback); });        \
  }
TUVARI_TWEEN_CALLBACK(OnStart, onStart)
TUVARI_TWEEN_CALLBACK(OnPlay, onPlay)
TUVARI_TWEEN_CALLBACK(OnPause, onPause)
TUVARI_TWEEN_CALLBACK(OnUpdate, onUpdate)
TUVARI_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
TUVARI_TWEEN_CALLBACK(OnComplete, onComplete)
TUVARI_TWEEN_CALLBACK(OnKill, onKill)
#undef TUVARI_TWEEN_CALLBACK

template class TweenOptions<Tween>;
// The setters are defined in this source file only, so each handle type needs an explicit
// instantiation here for other files to link against.
template class TweenOptions<Sequence>;

// Ignored after the start, since the duration is no longer read as a speed from then on.
Tween& Tween::SetSpeedBased(bool speedBased) {
  if (TweenCore* c = Core(); c && !c->started) c->speedBased = speedBased;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenCore* c = Core()) c->relative = relative;
  return *this;
}

namespace {
// The type must match the plug exactly: a Vector2 given to a Vector3 tween is not converted, only
// reported. A dead handle is passed over silently.
template <class T>
void SetFrom(TweenCore* c, T value) {
  if (!c) return;
  auto* plug = dynamic_cast<detail::ValuePlug<T>*>(c->plug.get());
  if (!plug) {
    Log::Warning("Tween::From: the value is not of the tween's type; ignored.");
    return;
  }
  plug->SetFrom(value);
}
}  // namespace

Tween& Tween::From(float value) {
  SetFrom(Core(), value);
  return *this;
}
Tween& Tween::From(Vector2 value) {
  SetFrom(Core(), value);
  return *this;
}
Tween& Tween::From(Vector3 value) {
  SetFrom(Core(), value);
  return *this;
}
Tween& Tween::From(Color value) {
  SetFrom(Core(), value);
  return *this;
}

// Decides whether a tween may be added and returns its core, or null. It also adjusts the child:
// endless becomes one loop and speed-based is switched off, because the sequence needs a finite,
// known span to work out its own length. Prepend runs it twice on the same tween; the second pass
// finds nothing left to adjust and logs no second warning.
std::shared_ptr<TweenCore> Sequence::Nestable(const TweenHandle& tween) const {
  TweenCore* sequence = Core();
  if (!sequence) return nullptr;
  if (sequence->started) {
    Log::Warning("Sequence: items can only be added before it starts; ignored.");
    return nullptr;
  }
  std::shared_ptr<TweenCore> child = tween.SharedCore();
  // Refusing the sequence itself also keeps its core from owning itself through its item list.
  if (!child || child.get() == sequence || child->nested || child->started) {
    Log::Warning("Sequence: only a live tween that has not started and is in no other sequence can be added; ignored.");
    return nullptr;
  }
  if (child->Endless()) {
    Log::Warning("Sequence: an endless tween inside a sequence plays once.");
    child->loops = 1;
  }
  if (child->speedBased) {
    Log::Warning("Sequence: a speed-based tween inside a sequence takes its speed as its duration.");
    child->speedBased = false;
  }
  return child;
}

namespace {
// Keeps items ordered by start; equal starts stay in the order they were added.
void InsertOrdered(TweenCore& s, detail::SequenceItem item) {
  // upper_bound stops behind equal starts: with starts 0, 1, 1, 2 a new item at 1 goes in just
  // before the 2.
  auto at = std::upper_bound(s.items.begin(), s.items.end(), item.start,
                             [](double start, const detail::SequenceItem& i) { return start < i.start; });
  s.items.insert(at, std::move(item));
}
}  // namespace

// The sequence grows only if the child ends later than everything so far. At length 5, a child of
// span 2 placed at 4 makes it 6, while placed at 1 it leaves 5. The start is remembered for Join.
void Sequence::Place(double at, const TweenHandle& tween) {
  std::shared_ptr<TweenCore> child = Nestable(tween);
  if (!child) return;
  TweenCore& s = *Core();
  child->nested = true;
  s.duration = std::max(s.duration, at + child->Span());
  s.lastInsertStart = at;
  detail::SequenceItem item;
  item.start = at;
  item.child = std::move(child);
  InsertOrdered(s, std::move(item));
}

// A callback takes no time, so it stretches the sequence only up to its own moment. It leaves
// lastInsertStart alone, so a following Join still lines up with the last tween.
void Sequence::PlaceCallback(double at, std::function<void()> callback) {
  TweenCore* s = Core();
  if (!s) return;
  if (s->started) {
    Log::Warning("Sequence: items can only be added before it starts; ignored.");
    return;
  }
  s->duration = std::max(s->duration, at);
  detail::SequenceItem item;
  item.start = at;
  item.callback = std::move(callback);
  InsertOrdered(*s, std::move(item));
}

void Sequence::Shift(double seconds) {
  TweenCore* s = Core();
  if (!s || s->started) return;
  // All items move by the same amount, so their order holds without sorting again.
  for (auto& item : s->items) item.start += seconds;
  s->duration += seconds;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
  // The duration includes intervals: after a tween of 2 seconds and an interval of 1, the next one
  // starts at 3.
  if (TweenCore* s = Core()) Place(s->duration, tween);
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  // Starts together with the tween placed last, not at the end: after appending tweens of 2 and 3
  // seconds, a joined one starts at 2.
  if (TweenCore* s = Core()) Place(s->lastInsertStart, tween);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
  Place(std::max(0.0f, atSeconds), tween);
  return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
  TweenCore* s = Core();
  TweenCore* child = tween.Core();
  // Nestable has to run before the span is read, because it may change the child's loops and speed
  // setting, and a refused tween must not shift anything. With a child of span 2, an item at 0
  // moves to 2 and the child takes its place at 0.
  if (!s || !child || !Nestable(tween)) return *this;
  Shift(child->Span());
  Place(0, tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // Only the length grows and no item is stored; negative seconds count as 0.
  if (TweenCore* s = Core(); s && !s->started) s->duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  Shift(std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (TweenCore* s = Core()) PlaceCallback(s->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  // A negative time is raised to 0, as in Insert.
  PlaceCallback(std::max(0.0f, atSeconds), std::move(callback));
  return *this;
}

}  // namespace tuvari
