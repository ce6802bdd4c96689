#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "foundation/sprite_animation.h"

namespace tuvari {

// The Rivals bus: flies in to the right for 1.25 s, opens its doors and dives
// down and right ever faster; a pipe or obstacle crashes it, which throws the
// player off and hands the bus to physics.
class BusMovement : public Component {
 public:
  static constexpr float kEntrySpeed = 5;             // units per second while flying in
  static constexpr float kEntrySeconds = 1.25f;       // real time
  static constexpr float kMaxHorizontalSpeed = 8;     // units per second
  static constexpr float kVerticalAcceleration = 6;   // units per second squared
  static constexpr float kHorizontalAcceleration = 1; // units per second squared
  static constexpr float kVertMaxAfterLeaving = 15;
  static constexpr float kFramesPerSecond = 25;

  float horizontalSpeed = 5;  // units per second to the right while diving
  float verticalSpeed = 3;    // units per second downwards while diving
  float vertMax = 12;
  bool crashed = false;
  bool go = false;       // diving
  bool firstgo = false;  // flying in
  std::vector<Handle<Collider2D>> colliders;  // [0] before the crash, [1] after
  Handle<SpriteAnimation> _SprAnimation;
  std::vector<SpriteRef> _OpenSprs;
  std::vector<SpriteRef> _CrashSprs;

  // Flies in, and 1.25 s later (real time) opens the doors and dives.
  void StartIn();
  // The player jumped off: dive on, a little faster.
  void Left();
  // The crash, once: colliders swapped, the player thrown off, crash frames, a dynamic body.
  void TriggerFunction();

 protected:
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  void PlayOnce(const std::vector<SpriteRef>& frames);
  void SetColliderEnabled(size_t index, bool enabled);
};

}  // namespace tuvari
