/*
 * Turns clamped progress into eased progress with one switch over the curve. Most out and in-out
 * forms are derived from an in-curve by mirroring, so changing an in-curve also changes the forms
 * built on it. Sine has separate formulas for all three forms, and bounce is defined by its
 * out-curve.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace tuvari {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;            // the usual 10 % overshoot
// InOut halves the height of its curve. This larger constant overshoots by about 0.2, which leaves
// about 0.1 after halving, the same as the plain Back curves.
constexpr float kBackInOut = kBack * 1.525f;

// Four ever smaller bounces: parabola pieces n (t - c)^2 + top.
float OutBounce(float t) {
  // n is d squared, so the first piece reaches 1 at t = 1 / d. Each later piece dips to its `top`
  // at its centre and is back at 1 at both ends, which keeps the curve continuous; changing one
  // constant alone breaks the joins.
  constexpr float n = 7.5625f, d = 2.75f;
  auto piece = [&](float centre, float top) { return n * (t - centre) * (t - centre) + top; };
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return piece(1.5f / d, 0.75f);
  if (t < 2.5f / d) return piece(2.25f / d, 0.9375f);
  return piece(2.625f / d, 0.984375f);
}

// An in-curve mirrored into out and in-out forms.
template <class In>
float Out(In in, float t) { return 1 - in(1 - t); }
// The first half runs the in-curve at double speed and half height, the second half is its mirror
// image. For quad, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
template <class In>
float InOut(In in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Power(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
// The power is still about 0.001 at t = 0, so zero is returned outright.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float InBackInOut(float t) { return (kBackInOut + 1) * t * t * t - kBackInOut * t * t; }
float InElastic(float t) {
  // The formula leaves about -0.0005 at t = 0, so the end points are pinned.
  if (t <= 0 || t >= 1) return t;
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }

}  // namespace

float Eases::Evaluate(Ease ease, float t) {
  // The curves count on this range: beyond 1, InCirc would take the root of a negative number.
  t = std::clamp(t, 0.0f, 1.0f);
  auto quad = [](float x) { return Power(x, 2); };
  auto cubic = [](float x) { return Power(x, 3); };
  auto quart = [](float x) { return Power(x, 4); };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return InSine(t);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return quad(t);
    case Ease::OutQuad: return Out(quad, t);
    case Ease::InOutQuad: return InOut(quad, t);
    case Ease::InCubic: return cubic(t);
    case Ease::OutCubic: return Out(cubic, t);
    case Ease::InOutCubic: return InOut(cubic, t);
    case Ease::InQuart: return quart(t);
    case Ease::OutQuart: return Out(quart, t);
    case Ease::InOutQuart: return InOut(quart, t);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return t >= 1 ? 1 : Out(InExpo, t);
    case Ease::InOutExpo: return InOut(InExpo, t);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return Out(InCirc, t);
    case Ease::InOutCirc: return InOut(InCirc, t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return Out(InBack, t);
    case Ease::InOutBack: return InOut(InBackInOut, t);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return Out(InElastic, t);
    case Ease::InOutElastic: return InOut(InElastic, t);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(InBounce, t);
  }
  // Reached only by a value that is no enumerator, which then runs linearly.
  return t;
}

const char* Eases::Name(Ease ease) {
  // The enum value is the index, so the names must stay in the order of the enumerators.
  static const char* const names[] = {
      "Linear",    "InSine",     "OutSine",      "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
      "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",   "OutQuart",  "InOutQuart", "InExpo",
      "OutExpo",   "InOutExpo",  "InCirc",       "OutCirc",   "InOutCirc", "InBack",     "OutBack",
      "InOutBack", "InElastic",  "OutElastic",   "InOutElastic", "InBounce", "OutBounce", "InOutBounce",
  };
  const auto i = static_cast<size_t>(ease);
  return i < sizeof(names) / sizeof(names[0]) ? names[i] : "?";
}

}  // namespace tuvari
