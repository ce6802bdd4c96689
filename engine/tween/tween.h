#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_enums.h"

namespace tuvari {

namespace detail {
class TweenCore;
}

// A weak handle to a tween, sequence or delayed call. Copies refer to the same
// one. Once it is killed (also by completing with auto-kill, the default) the
// handle is inactive and every call on it does nothing; a default-constructed
// handle is inactive from the start.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<detail::TweenCore> core);

  // Alive (not killed).
  bool IsActive() const { return Core() != nullptr; }
  explicit operator bool() const { return IsActive(); }
  // Alive, not paused, not complete.
  bool IsPlaying() const;
  bool IsComplete() const;
  // Its delay is over.
  bool IsStarted() const;
  // Seconds of one loop (fixed at start for speed-based tweens); with loops,
  // of all loops and -1 when endless. The delay is not included.
  float Duration(bool includeLoops = false) const;
  // Seconds played after the delay, over all loops.
  float Elapsed() const;
  int CompletedLoops() const;
  const void* Target() const;

  void Pause();
  // Resumes a paused tween (a completed one stays complete: use Restart).
  void Play();
  void TogglePause();
  // From the start again and playing (OnPlay fires once it had started); the
  // delay runs again unless told not to, showing the start values meanwhile.
  void Restart(bool includeDelay = true);
  // Back to the start values and paused.
  void Rewind();
  // Straight to the end values with the completion callbacks (auto-kill applies).
  void Complete();
  // Stops it where it is (OnKill fires); with complete, first jumps to the end.
  void Kill(bool complete = false);
  // Completes when the tween completes or is killed by code. A tween killed
  // because its linked object was destroyed leaves the task pending: nothing
  // resumes into the dead owner.
  Task<void> WaitForCompletion() const;

  // The live core, or null once killed (for the library and its extensions).
  detail::TweenCore* Core() const;
  std::shared_ptr<detail::TweenCore> SharedCore() const;

 protected:
  std::shared_ptr<detail::TweenCore> core_;
  std::uint32_t generation_ = 0;
};

// The options every kind shares, each returning the handle for chaining.
// Set them right after creating the tween: delay, loops, ease and time base
// act from its start on.
template <class Self>
class TweenOptions : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;

  Self& SetDelay(float seconds);
  Self& SetEase(Ease ease);
  // count -1 loops forever; 0 and 1 both play once.
  Self& SetLoops(int count, LoopType type = LoopType::Restart);
  // Kill on completion (default true); off keeps it for Restart.
  Self& SetAutoKill(bool autoKill = true);
  // Run on real time (unscaled: goes on at time scale 0) or on game time.
  Self& SetRealTime(bool realTime = true);
  // The identity Tweens::Kill(target) and friends find it by.
  Self& SetTarget(const void* target);
  // Ties it to an object: once that object is destroyed the tween is killed
  // before it runs again, without calling anything.
  Self& SetLink(const Object& owner);

  // Once, when the delay is over.
  Self& OnStart(std::function<void()> callback);
  // When it starts, and each time it is resumed after a pause.
  Self& OnPlay(std::function<void()> callback);
  Self& OnPause(std::function<void()> callback);
  // Each time it writes its values.
  Self& OnUpdate(std::function<void()> callback);
  // At the end of each loop.
  Self& OnStepComplete(std::function<void()> callback);
  // When every loop is done.
  Self& OnComplete(std::function<void()> callback);
  // When killed by code or by auto-kill (not when its linked object died).
  Self& OnKill(std::function<void()> callback);

 private:
  Self& Me() { return static_cast<Self&>(*this); }
  // Applies an edit to the live core (none once killed) and chains on.
  template <class F>
  Self& Edit(F&& edit);
};

// A tween of one value.
class Tween final : public TweenOptions<Tween> {
 public:
  using TweenOptions::TweenOptions;

  // The duration given at creation is a speed (units per second); the
  // duration is fixed when the tween starts, from the distance to cover.
  Tween& SetSpeedBased(bool speedBased = true);
  // The end value is added to the start value read at start.
  Tween& SetRelative(bool relative = true);
  // Starts from this value instead of the current one, and writes it at once
  // (the tween does not wait for its first step to show it). The type must be
  // the tween's value type; otherwise a warning and no change.
  Tween& From(float value);
  Tween& From(Vector2 value);
  Tween& From(Vector3 value);
  Tween& From(Color value);
};

// Tweens, intervals and callbacks on one timeline. Items may only be added
// before the sequence starts; each added tween must not have started and
// is run by the sequence from then on (its own delay and loops included; an
// endless loop count plays once). Callbacks fire when the sequence passes
// them going forward.
class Sequence final : public TweenOptions<Sequence> {
 public:
  using TweenOptions::TweenOptions;

  // At the end of the timeline.
  Sequence& Append(const TweenHandle& tween);
  // At the start of the last added item (runs alongside it).
  Sequence& Join(const TweenHandle& tween);
  // At a time; the timeline grows when it ends later.
  Sequence& Insert(float atSeconds, const TweenHandle& tween);
  // At the start, everything else moved back.
  Sequence& Prepend(const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

 private:
  // The core to nest, or null (with a warning) when it cannot be.
  std::shared_ptr<detail::TweenCore> Nestable(const TweenHandle& tween) const;
  void Place(double at, const TweenHandle& tween);
  void PlaceCallback(double at, std::function<void()> callback);
  // Moves every item later by this much.
  void Shift(double seconds);
};

extern template class TweenOptions<Tween>;
extern template class TweenOptions<Sequence>;

}  // namespace tuvari
