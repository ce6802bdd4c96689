#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_core.h"

namespace tuvari {

class Engine;

// Runs every tween, sequence and delayed call of one engine at the tween stage
// of the frame (after Update, routines and named delayed calls, before
// LateUpdate). Each tween advances by the change of its own clock since it
// was last advanced: game time (scaled; stands still at time scale 0) or real
// time. A tween made during a frame thus first moves in the next frame, but a
// tween made before the tween stage starts (reads and writes its start value)
// in the same frame. Before each step a tween whose linked object was
// destroyed is killed without any callback.
//
// Cores are pooled: SetCapacity makes room up front, and the pools grow on
// demand when more are alive at once.
class TweenSystem final : public EngineSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem() override;

  // The engine's tween system, added on first use.
  static TweenSystem& Of(Engine& engine);
  // The current engine's; null when no engine runs.
  static TweenSystem* Current();

  // New cores, alive and playing; the facade in tweens.h builds on these.
  detail::CorePtr CreateTween(std::unique_ptr<detail::TweenPlug> plug, float duration);
  detail::CorePtr CreateSequence();
  detail::CorePtr CreateDelayedCall(float delay, std::function<void()> call, bool realTime);

  // Makes room for this many tweens and sequences alive at once (never shrinks).
  void SetCapacity(int tweens, int sequences);
  int TweenCapacity() const { return capacity_[0]; }
  int SequenceCapacity() const { return capacity_[1]; }
  // The ease new tweens get (OutQuad unless changed).
  Ease DefaultEase() const { return defaultEase_; }
  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
  // Random source of shakes; seeded, so runs repeat.
  std::mt19937& Random() { return random_; }
  void Seed(std::uint32_t seed) { random_.seed(seed); }

  // Over every live tween with that target, nested ones included; each returns how many.
  int Kill(const void* target, bool complete);
  int KillAll(bool complete);
  int Complete(const void* target);
  int Pause(const void* target);
  int Play(const void* target);
  bool IsTweening(const void* target) const;
  // Top-level tweens alive; of those, the ones playing.
  int ActiveCount() const;
  int PlayingCount() const;

  // The clock a tween runs on, now.
  double ClockNow(bool realTime) const;
  void OnTweenStage() override;

 private:
  detail::CorePtr Acquire(detail::TweenKind kind);
  void Recycle(const detail::CorePtr& core);
  void Sweep();
  // Visits live cores, nested ones too; stops early when the visit returns false.
  void Visit(const std::function<bool(detail::TweenCore&)>& visit) const;

  Engine& engine_;
  std::vector<detail::CorePtr> live_;  // top level in creation order (plus cores nested since the last sweep)
  std::array<std::vector<detail::CorePtr>, 2> free_;
  std::array<int, 2> capacity_{0, 0};
  Ease defaultEase_ = Ease::OutQuad;
  std::mt19937 random_{0x7ab1u};
};

}  // namespace tuvari
