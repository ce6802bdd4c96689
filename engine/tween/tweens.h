#pragma once
#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/tween/tween.h"

namespace tuvari {

// The value kinds a tween can animate.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
                     std::same_as<T, Color>;

// The tween library of the current engine (its TweenSystem, added on first
// use). Every call without a running engine does nothing and returns an
// inactive handle. Shortcuts for engine types live beside it
// (transform_tweens.h, sprite_tweens.h, audio_tweens.h; the UI adds its own).
//
// When values are written: a tween reads its start value and writes its first
// value at the tween stage of the frame its delay ends in (at once for a tween
// without delay made before that frame's tween stage). A tween given its start
// value (Float, Tween::From) writes that value the moment it is made. Tweens
// run on game time unless SetRealTime; delayed calls run on real time unless
// asked otherwise.
namespace Tweens {

// A tween of any value through a getter and a setter, to `end` over `duration`
// seconds. Link it (SetLink) to the object the setter writes into.
template <TweenValue T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
         T end, float duration);

// A tween of an engine object's property through its own getter and setter
// (a component's colour, alpha, volume...); targets and is linked to it.
template <TweenValue T, class O, class C>
  requires std::derived_from<O, C> && std::derived_from<O, Object>
Tween Property(O& owner, T (C::*get)() const, void (C::*set)(T), std::type_identity_t<T> end, float duration) {
  O* o = &owner;
  return To<T>([o, get] { return (o->*get)(); }, [o, set](T v) { (o->*set)(v); }, end, duration)
      .SetTarget(o)
      .SetLink(owner);
}

// A float from `from` to `to`, handed to `onValue`; writes `from` at once.
Tween Float(float from, float to, float duration, std::function<void(float)> onValue);

// Calls `call` once after `delay` seconds (real time unless realTime is false).
Tween DelayedCall(float delay, std::function<void()> call, bool realTime = true);

// An empty sequence, playing; fill it before the next tween stage.
Sequence NewSequence();

// Awaitable forms. Delay completes after the seconds pass; linked to `owner`
// when given (its destruction leaves the task pending). FloatAsync runs a
// Float (default ease; `from` written at once) and completes when it completes
// or is killed. Continuations resume at the next routines stage.
Task<void> Delay(float seconds, bool realTime = true, const Object* owner = nullptr);
Task<void> FloatAsync(float from, float to, float duration, std::function<void(float)> onValue, float delay = 0);

// Jumps from the start to `end`: `jumps` parabolic hops of height `power`
// over the straight path (up is +y). For anchored positions and the like.
template <class T>
  requires std::same_as<T, Vector2> || std::same_as<T, Vector3>
Tween Jump(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
           T end, float power, int jumps, float duration);

// Shakes a value around where it is when the shake starts and ends there:
// `vibrato` swings per second (at least one), each the other way from the
// last and up to `strength` per axis; `randomness` (degrees, 0..180) lets a
// swing fall short by up to randomness / 180 of it; with fadeOut they shrink.
Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration, Vector3 strength,
            int vibrato = 10, float randomness = 90, bool fadeOut = true);

// Control by target (the SetTarget identity; shortcuts use the animated
// object: the Transform, SpriteRenderer, AudioSource or Material). Each
// returns how many tweens it acted on.
int Kill(const void* target, bool complete = false);
// Every tween, sequence and delayed call.
int KillAll(bool complete = false);
int Complete(const void* target);
int Pause(const void* target);
int Play(const void* target);
bool IsTweening(const void* target);
int ActiveCount();
int PlayingCount();

// Room for this many tweens and sequences alive at once; grows on demand.
void SetCapacity(int tweens, int sequences);
void SetDefaultEase(Ease ease);
Ease DefaultEase();

}  // namespace Tweens
}  // namespace tuvari
