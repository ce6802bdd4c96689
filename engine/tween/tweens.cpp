/*
 * Turns the calls of the tween facade into calls on the current engine's TweenSystem, which is
 * looked up afresh in each call and never kept. The calls that make a tween build a plug from the
 * getter and setter, hand it to the system and wrap the core it returns in a handle. Float, Delay
 * and FloatAsync are layered on To and DelayedCall instead. Control and query calls only forward.
 */
#include "engine/tween/tweens.h"

#include "engine/platform/log.h"
#include "engine/tween/jump.h"
#include "engine/tween/shake.h"
#include "engine/tween/tween_system.h"

namespace tuvari::Tweens {
namespace {

// For calls whose work is lost without an engine, hence the warning. Callers must still test the
// result for null.
TweenSystem* System() {
  TweenSystem* system = TweenSystem::Current();
  if (!system) Log::Warning("Tweens: no engine runs; nothing was tweened.");
  return system;
}

// The current engine's tween system at work, or `otherwise` when none runs.
template <class R, class F>
R OnSystem(R otherwise, F&& work) {
  // Silent, unlike System(): without an engine there are no tweens, so 0 or false is already the
  // true answer.
  TweenSystem* system = TweenSystem::Current();
  return system ? work(*system) : otherwise;
}

}  // namespace

template <TweenValue T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
         T end, float duration) {
  TweenSystem* system = System();
  if (!system) return {};
  return Tween(system->CreateTween(
      std::make_unique<detail::ValuePlug<T>>(std::move(getter), std::move(setter), end), duration));
}

// The template body is visible only in this source file, so other files link against these four
// instantiations. A type added to TweenValue needs a line here too, or its callers fail to link.
template Tween To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Float(float from, float to, float duration, std::function<void(float)> onValue) {
  // The tween keeps its own value; the caller sees each step through onValue.
  auto value = std::make_shared<float>(from);
  // Getter and setter are separate closures that outlive this call, so they share one float on the
  // heap.
  Tween tween = To<float>([value] { return *value; },
                          [value, onValue = std::move(onValue)](float v) {
                            *value = v;
                            // An empty onValue is allowed; the value then moves unseen.
                            if (onValue) onValue(v);
                          },
                          to, duration);
  // Writes through the setter at once, so onValue has already seen `from` when Float returns.
  tween.From(from);
  return tween;
}

Tween DelayedCall(float delay, std::function<void()> call, bool realTime) {
  TweenSystem* system = System();
  if (!system) return {};
  return Tween(system->CreateDelayedCall(delay, std::move(call), realTime));
}

Sequence NewSequence() {
  TweenSystem* system = System();
  if (!system) return {};
  return Sequence(system->CreateSequence());
}

Task<void> Delay(float seconds, bool realTime, const Object* owner) {
  TaskCompletionSource<void> done;
  Tween call = DelayedCall(seconds, [done]() mutable { done.TrySetResult(); }, realTime);
  // With no engine neither callback would ever run, and a pending task would leave its awaiter
  // waiting for good.
  if (!call) return Task<void>::CompletedTask();
  // When the owner is destroyed the system kills the call without callbacks, so the OnKill below
  // stays silent and the task stays pending.
  if (owner) call.SetLink(*owner);
  // Killed by code: the wait is over all the same.
  call.OnKill([done]() mutable { done.TrySetResult(); });
  return done.GetTask();
}

Task<void> FloatAsync(float from, float to, float duration, std::function<void(float)> onValue, float delay) {
  // Float writes `from` before the delay is set. From 0 to 1 with a delay of 2, onValue gets 0 now
  // and the value starts moving two seconds later.
  return Float(from, to, duration, std::move(onValue)).SetDelay(delay).WaitForCompletion();
}

template <class T>
  requires std::same_as<T, Vector2> || std::same_as<T, Vector3>
Tween Jump(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
           T end, float power, int jumps, float duration) {
  TweenSystem* system = System();
  if (!system) return {};
  auto plug = std::make_unique<detail::JumpPlug<T>>(std::move(getter), std::move(setter), end, power, jumps);
  return Tween(system->CreateTween(std::move(plug), duration));
}

template Tween Jump<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float, int, float);
template Tween Jump<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float, int, float);

Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration, Vector3 strength,
            int vibrato, float randomness, bool fadeOut) {
  TweenSystem* system = System();
  if (!system) return {};
  // Each shake draws its own seed from the system's generator, so the same Seed followed by the
  // same order of draws gives the same shakes.
  auto plug = detail::MakeShakePlug(std::move(getter), std::move(setter), duration, strength, vibrato, randomness,
                                    fadeOut, static_cast<std::uint32_t>(system->Random()()));
  // Linear replaces the default ease so that progress follows time evenly; under OutQuad, half the
  // duration would already be 0.75 of the way.
  return Tween(system->CreateTween(std::move(plug), duration)).SetEase(Ease::Linear);
}

int Kill(const void* target, bool complete) {
  return OnSystem(0, [&](TweenSystem& s) { return s.Kill(target, complete); });
}
int KillAll(bool complete) {
  return OnSystem(0, [&](TweenSystem& s) { return s.KillAll(complete); });
}
int Complete(const void* target) {
  return OnSystem(0, [&](TweenSystem& s) { return s.Complete(target); });
}
int Pause(const void* target) {
  return OnSystem(0, [&](TweenSystem& s) { return s.Pause(target); });
}
int Play(const void* target) {
  return OnSystem(0, [&](TweenSystem& s) { return s.Play(target); });
}
bool IsTweening(const void* target) {
  return OnSystem(false, [&](TweenSystem& s) { return s.IsTweening(target); });
}
int ActiveCount() {
  return OnSystem(0, [](TweenSystem& s) { return s.ActiveCount(); });
}
int PlayingCount() {
  return OnSystem(0, [](TweenSystem& s) { return s.PlayingCount(); });
}

void SetCapacity(int tweens, int sequences) {
  // The setting lives in the system, so one made before an engine runs is dropped with a warning.
  if (TweenSystem* system = System()) system->SetCapacity(tweens, sequences);
}

void SetDefaultEase(Ease ease) {
  if (TweenSystem* system = System()) system->SetDefaultEase(ease);
}

Ease DefaultEase() {
  // The fallback repeats the initial value of TweenSystem's defaultEase_; keep the two equal.
  return OnSystem(Ease::OutQuad, [](TweenSystem& s) { return s.DefaultEase(); });
}

}  // namespace tuvari::Tweens
