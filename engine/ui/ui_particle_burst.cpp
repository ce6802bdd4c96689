/*
 * Emits particles in one batch and moves them by hand each frame. Play restarts the random
 * sequence and emits; Update then ages, moves and removes the particles, and once none is left it
 * either emits the next looping batch or ends the play. The pendingFinish_ flag carries the
 * promise of onFinished from Play to that last frame, and Clear withdraws it.
 */
#include "engine/ui/ui_particle_burst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace tuvari {

void UiParticleBurst::Play() {
  particles_.clear();
  random_.seed(seed);
  playing_ = true;
  pendingFinish_ = true;
  Emit();
}

void UiParticleBurst::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

void UiParticleBurst::Clear() {
  particles_.clear();
  pendingFinish_ = false;
}

void UiParticleBurst::OnEnable() {
  if (playOnEnable) Play();
}

void UiParticleBurst::Emit() {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const Vector2 centre = GetRectTransform().GetRect().center();
  for (int i = 0; i < count; ++i) {
    UiParticle p;
    p.position = centre;
    const float angle = unit(random_) * 2 * Mathf::PI;
    // Between half and full startSpeed: at 300 the particles leave at 150 to 300, so the burst
    // fills a disc instead of a ring.
    const float speed = startSpeed * (0.5f + 0.5f * unit(random_));
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // The floor keeps the lifetime above zero, since Advance divides by it when fading.
    p.lifetime = std::max(0.01f, lifetime * (1 - lifetimeSpread * unit(random_)));
    p.size = startSize;
    particles_.push_back(p);
  }
}

bool UiParticleBurst::AttractorPoint(Vector2& out) {
  RectTransform* target = attractor.Get();
  if (!target) return false;
  out = GetTransform().InverseTransformPoint(Vector3(target->GetWorldCenter())).XY();
  return true;
}

// Flies out and slows down; with a target, eases from where it is onto the
// target over the rest of its life. Free particles fade over their last 30 %.
void UiParticleBurst::Advance(UiParticle& p, float dt, const Vector2* target) const {
  p.age += dt;
  const float pullStart = attractDelay * p.lifetime;
  if (target && p.age >= pullStart) {
    if (!p.attracted) {
      p.attracted = true;
      p.attractStart = p.position;
    }
    // With a lifetime of 1 and attractDelay 0.35, age 0.675 gives t = 0.5, halfway along the
    // smoothed path. The target is read afresh each frame, so a moving attractor is still met at t
    // = 1.
    const float t = Mathf::Clamp01((p.age - pullStart) / std::max(0.001f, p.lifetime - pullStart));
    p.position = Vector2::Lerp(p.attractStart, *target, t * t * (3 - 2 * t));
    p.alpha = 1;
    return;
  }
  p.position += p.velocity * dt;
  // Clamped at zero so that a long frame stops the particle instead of reversing it: with drag 3,
  // any dt above a third of a second would turn the factor negative.
  p.velocity = p.velocity * std::max(0.0f, 1 - drag * dt);
  p.alpha = target ? 1 : Mathf::Clamp01((p.lifetime - p.age) / (0.3f * p.lifetime));
}

void UiParticleBurst::Update() {
  if (particles_.empty() && !playing_) return;
  const float dt = useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  Vector2 targetPoint;
  const Vector2* target = AttractorPoint(targetPoint) ? &targetPoint : nullptr;
  for (UiParticle& p : particles_) Advance(p, dt, target);
  std::erase_if(particles_, [](const UiParticle& p) { return p.age >= p.lifetime; });
  if (!particles_.empty()) return;
  if (playing_ && looping) {
    Emit();
    return;
  }
  playing_ = false;
  if (pendingFinish_) {
    // Lowered before the call, so a listener that calls Play again keeps the flag its new burst
    // has just raised.
    pendingFinish_ = false;
    onFinished.Invoke();
  }
}

}  // namespace tuvari
