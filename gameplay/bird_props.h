#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector3.h"
#include "engine/physics/rigidbody2d.h"

namespace tuvari {

// Small components placed on birds and their effects in the scenes.

// Turns its object about z to face a target.
class EyeMovement : public Component {
 public:
  Handle<GameObject> target;
  float offset = 0.264f;  // not read

 protected:
  void Update() override;
};

// Caps the body's falling speed (40 units per second, whatever the setting).
class fallspeed : public Component {
 public:
  float maxFallSpeed = 10;

 protected:
  void Awake() override { maxFallSpeed = 40; }
  void FixedUpdate() override;
};

// Caps the body's rightward speed; leftward speed is not limited.
class HorizontalSpeed : public Component {
 public:
  float _MaxHorizontalSpeed = 10;

 protected:
  void FixedUpdate() override;
};

// Keeps its look while its parent tilts.
class KeepChildRotation : public Component {
 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  Vector3 startRotation_;
  Handle<GameObject> parent_;
};

// Copies a target's x each late frame.
class FollowX : public Component {
 public:
  Handle<GameObject> _Target;

 protected:
  void LateUpdate() override;
};

// Sits on the ground line below where it is; disabled during a round it removes itself.
class Gravestone : public Component {
 public:
  static constexpr float kGroundY = -9.81f;

 protected:
  void LateUpdate() override;
  void OnDisable() override;
};

// Would remove its object when the round restarts (OnRestart is never raised).
class GhostBird : public Component {
 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnRestartRound();
};

}  // namespace tuvari
