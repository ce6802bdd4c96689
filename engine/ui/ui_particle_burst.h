#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/vector2.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_event.h"

namespace tuvari {

class RectTransform;

// One particle of a burst, in the burst's local units (relative to its pivot).
struct UiParticle {
  Vector2 position;
  Vector2 velocity;
  float age = 0;       // seconds
  float lifetime = 1;  // seconds
  float size = 20;
  float alpha = 1;
  Vector2 attractStart;  // where the pull towards the attractor began
  bool attracted = false;
};

// A burst of interface particles (feathers, coins, gems flying to the
// counter): Play emits `count` particles at once from the centre, flying
// outwards and slowing down; with an attractor, each one flies from where it
// is to the attractor's centre over the second part of its life. When the last
// particle ends, onFinished runs once per play. No physics. Drawn like any
// graphic (never a raycast target); the renderer reads Particles().
class UiParticleBurst final : public Graphic {
 public:
  int count = 10;
  float lifetime = 1;
  // Each particle lives lifetime x (1 - lifetimeSpread x random 0..1).
  float lifetimeSpread = 0.2f;
  float startSpeed = 300;     // canvas units per second
  float startSize = 40;
  float drag = 3;             // speed lost per second, as a share
  // Share of the life spent flying out before the attractor pulls.
  float attractDelay = 0.35f;
  Handle<RectTransform> attractor;
  SpriteRef sprite;
  bool playOnEnable = true;
  // Starts a new burst whenever the last one has ended, until stopped.
  bool looping = false;
  bool useUnscaledTime = false;
  // Seeds the random directions of each play, so runs repeat exactly.
  std::uint32_t seed = 1;
  UiEvent<> onFinished;

  UiParticleBurst() { raycastTarget = false; }

  void Play();
  // Ends emission; the particles in flight finish and then onFinished runs.
  // With clear they vanish at once and onFinished does not run.
  void Stop(bool clear = false);
  // Removes every particle without running onFinished.
  void Clear();
  // Emitting (a looping burst until stopped, else until its particles are out).
  bool IsPlaying() const { return playing_; }
  // Playing or with particles still in flight.
  bool IsRunning() const { return playing_ || !particles_.empty(); }
  const std::vector<UiParticle>& Particles() const { return particles_; }

 protected:
  void OnEnable() override;
  void OnDisable() override { Clear(); }
  void Update() override;

 private:
  void Emit();
  void Advance(UiParticle& p, float dt, const Vector2* target) const;
  bool AttractorPoint(Vector2& out);

  std::vector<UiParticle> particles_;
  std::mt19937 random_;
  bool playing_ = false;
  bool pendingFinish_ = false;
};

}  // namespace tuvari
