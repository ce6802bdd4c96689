/*
 * Hands out tween cores from pools, steps the live ones once per tween stage and takes the dead
 * ones back. A kill only clears `active`; the core stays in `live_` until Sweep runs at the end of
 * OnTweenStage, so loops over the list can go on while callbacks kill tweens. Recycling raises the
 * generation, which cuts off old handles before the core is used again. Sequences own their nested
 * cores, so work on those goes through the parent.
 */
#include "engine/tween/tween_system.h"

#include "engine/core/engine.h"

namespace tuvari {

using detail::CorePtr;
using detail::TweenCore;
using detail::TweenKind;

namespace {
// The enum value is the index into `free_` and `capacity_`: 0 for tweens, 1 for sequences.
size_t Slot(TweenKind kind) { return static_cast<size_t>(kind); }

// Cuts every core loose from a system that goes away: handles then test empty.
void Orphan(TweenCore& c) {
  // Children go first, because Reset empties `items` and they could not be reached afterwards.
  for (auto& item : c.items)
    if (item.child) Orphan(*item.child);
  ++c.generation;
  c.system = nullptr;
  c.Reset();
}
}  // namespace

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {}

TweenSystem::~TweenSystem() {
  for (auto& c : live_) Orphan(*c);
  for (auto& pool : free_)
    for (auto& c : pool) c->system = nullptr;
}

TweenSystem& TweenSystem::Of(Engine& engine) {
  if (TweenSystem* existing = engine.GetSystem<TweenSystem>()) return *existing;
  return engine.AddSystem<TweenSystem>(engine);
}

TweenSystem* TweenSystem::Current() {
  Engine* engine = Engine::Current();
  return engine ? &Of(*engine) : nullptr;
}

double TweenSystem::ClockNow(bool realTime) const {
  const TimeState& time = engine_.GetTime();
  return realTime ? time.realTime : time.gameTime;
}

CorePtr TweenSystem::Acquire(TweenKind kind) {
  auto& pool = free_[Slot(kind)];
  CorePtr core;
  if (pool.empty()) {
    core = std::make_shared<TweenCore>(kind);
    // Capacity counts the cores made, in use or free, so taking one from the pool leaves it
    // unchanged.
    ++capacity_[Slot(kind)];
  } else {
    core = std::move(pool.back());
    pool.pop_back();
  }
  core->system = this;
  core->active = true;
  // Starts on game time. A core switched to real time needs its clock read again, as
  // CreateDelayedCall does, or its first step would be the difference between two unrelated
  // clocks.
  core->clock = ClockNow(false);
  live_.push_back(core);
  return core;
}

void TweenSystem::Recycle(const CorePtr& core) {
  for (auto& item : core->items)
    if (item.child) Recycle(item.child);
  ++core->generation;
  core->Reset();
  free_[Slot(core->kind)].push_back(core);
}

CorePtr TweenSystem::CreateTween(std::unique_ptr<detail::TweenPlug> plug, float duration) {
  CorePtr core = Acquire(TweenKind::Tweener);
  core->plug = std::move(plug);
  // A negative duration becomes 0, which puts the tween at its end as soon as it starts.
  core->duration = std::max(0.0f, duration);
  // Set for value tweens only; sequences and delayed calls keep the linear ease from Reset.
  core->ease = defaultEase_;
  return core;
}

CorePtr TweenSystem::CreateSequence() { return Acquire(TweenKind::Sequence); }

CorePtr TweenSystem::CreateDelayedCall(float delay, std::function<void()> call, bool realTime) {
  CorePtr core = Acquire(TweenKind::Tweener);
  // The wait is the single loop of a tween without a plug, and the call is its OnComplete; the
  // core's own `delay` stays 0.
  core->duration = std::max(0.0f, delay);
  core->realTime = realTime;
  core->clock = ClockNow(realTime);
  core->callbacks.onComplete = std::move(call);
  return core;
}

void TweenSystem::SetCapacity(int tweens, int sequences) {
  const int wanted[2] = {tweens, sequences};
  for (size_t kind = 0; kind < 2; ++kind)
    while (capacity_[kind] < wanted[kind]) {
      free_[kind].push_back(std::make_shared<TweenCore>(static_cast<TweenKind>(kind)));
      ++capacity_[kind];
    }
  live_.reserve(static_cast<size_t>(capacity_[0] + capacity_[1]));
}

void TweenSystem::OnTweenStage() {
  // Tweens made while this runs wait for the next frame.
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenCore& c = *live_[i];
    if (!c.active || c.nested) continue;
    const double now = ClockNow(c.realTime);
    const double elapsed = now - c.clock;
    // Updated for paused tweens too, though Advance then ignores the step. Time spent paused is
    // dropped this way, and resuming does not jump ahead.
    c.clock = now;
    // Tested before Advance, so no setter or callback runs for an owner that is gone.
    if (c.LinkDead()) {
      KillSilently(c);
      continue;
    }
    Advance(c, elapsed);
  }
  Sweep();
}

void TweenSystem::Sweep() {
  // Sort out first, recycle after: recycling a sequence recycles the cores
  // nested in it, which must not be met again in this list.
  std::vector<CorePtr> dead;
  // Live cores are packed to the front in place and keep their order.
  size_t kept = 0;
  for (auto& c : live_) {
    if (c->nested) continue;  // owned by its sequence now
    if (c->active)
      live_[kept++] = std::move(c);
    else
      dead.push_back(std::move(c));
  }
  live_.resize(kept);
  for (const CorePtr& c : dead) Recycle(c);
}

void TweenSystem::Visit(const std::function<bool(TweenCore&)>& visit) const {
  // Goes parent first, then children. A false result from `visit` ends the whole walk, while a
  // dead core is merely passed over together with its children.
  std::function<bool(TweenCore&)> walk = [&](TweenCore& c) {
    if (!c.active) return true;
    if (!visit(c)) return false;
    for (auto& item : c.items)
      if (item.child && !walk(*item.child)) return false;
    return true;
  };
  // By index: a visit may make new tweens (a completion callback).
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i)
    if (!live_[i]->nested && !walk(*live_[i])) return;
}

int TweenSystem::Kill(const void* target, bool complete) {
  int n = 0;
  Visit([&](TweenCore& c) {
    if (c.target != target) return true;
    ++n;
    // A nested tween dies without callbacks and `complete` has no effect on it; its sequence skips
    // it from then on. Children that die along with a matching sequence are not counted.
    if (c.nested)
      KillSilently(c);
    else
      detail::Kill(c, complete);
    return true;
  });
  return n;
}

int TweenSystem::KillAll(bool complete) {
  int n = 0;
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenCore& c = *live_[i];
    // Nested tweens are killed through their sequence and are not counted.
    if (!c.active || c.nested) continue;
    ++n;
    detail::Kill(c, complete);
  }
  return n;
}

int TweenSystem::Complete(const void* target) {
  int n = 0;
  Visit([&](TweenCore& c) {
    if (c.target != target || c.nested) return true;
    // Counts the matches, including kept tweens that were already complete and do not change.
    ++n;
    CompleteNow(c);
    return true;
  });
  return n;
}

int TweenSystem::Pause(const void* target) {
  int n = 0;
  Visit([&](TweenCore& c) {
    // Tweens already paused are passed over, so the result counts actual changes.
    if (c.target != target || c.nested || !c.playing) return true;
    ++n;
    detail::Pause(c);
    return true;
  });
  return n;
}

int TweenSystem::Play(const void* target) {
  int n = 0;
  Visit([&](TweenCore& c) {
    if (c.target != target || c.nested || c.playing) return true;
    ++n;
    detail::Play(c);
    return true;
  });
  return n;
}

bool TweenSystem::IsTweening(const void* target) const {
  bool found = false;
  Visit([&](TweenCore& c) {
    // Nested, paused and completed tweens count as well, as long as they are alive; the walk stops
    // at the first match.
    found = c.target == target;
    return !found;
  });
  return found;
}

int TweenSystem::ActiveCount() const {
  int n = 0;
  // A tween nested since the last Sweep may still be in the list, hence the test for `nested`.
  for (const auto& c : live_) n += c->active && !c->nested;
  return n;
}

int TweenSystem::PlayingCount() const {
  int n = 0;
  // A tween still waiting out its delay counts as playing.
  for (const auto& c : live_) n += c->active && !c->nested && c->playing && !c->complete;
  return n;
}

}  // namespace tuvari
