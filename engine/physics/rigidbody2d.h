#pragma once
#include "engine/core/component.h"
#include "engine/core/vector2.h"

class b2Body;

namespace tuvari {

class PhysicsSystem;

// How a body moves: under gravity and forces, only by its own velocity (or its
// transform), or not at all.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: acts during the next physics step only. Impulse: changes the velocity at once.
enum class ForceMode2D { Force, Impulse };

// A 2D physics body. Colliders on its object and on child objects (down to the
// next body) move with it. The transform stays the authority for placement:
// changes made to it by scripts or tweens are pushed to the body before each
// physics step, and a moving body writes its world position (x, y; z is kept)
// and z rotation back after the step. Bodies never fall asleep.
//
// The body takes part in the world while its object is active, the component
// enabled and `simulated` set; leaving it ends its contacts (trigger exits are
// sent at once). Settings made before the component wakes are applied when it does.
class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D GetBodyType() const { return type_; }
  // Switchable at any time; switching to static stops the body where it is.
  void SetBodyType(RigidbodyType2D type);
  bool IsKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
  // True makes the body kinematic, false dynamic.
  void SetIsKinematic(bool kinematic);

  float GetGravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  // kg, 1 by default whatever the colliders' size; values <= 0 are ignored.
  float GetMass() const { return mass_; }
  void SetMass(float mass);
  // Linear damping per second (0 by default).
  float GetDrag() const { return drag_; }
  void SetDrag(float drag);
  // Angular damping per second (0.05 by default).
  float GetAngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);

  // World units per second, of the centre of mass.
  Vector2 GetVelocity() const;
  void SetVelocity(Vector2 velocity);
  // Degrees per second, counter-clockwise positive.
  float GetAngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // Newtons (Force) or newton-seconds (Impulse) at the centre of mass; dynamic bodies only.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // Newton-metres (Force) or their impulse; the angular acceleration is torque / inertia in radians.
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  // Off: the body and its colliders leave the world (no motion, no contacts) until switched on.
  bool IsSimulated() const { return simulated_; }
  void SetSimulated(bool simulated);
  // The body does not turn under contacts or torque; scripts may still set its rotation.
  bool IsFixedRotation() const { return fixedRotation_; }
  void SetFixedRotation(bool fixed);
  bool GetFreezeRotation() const { return fixedRotation_; }
  void SetFreezeRotation(bool freeze) { SetFixedRotation(freeze); }

  // Kinematic bodies also report trigger contacts with static and kinematic
  // colliders (on by default; the physics engine itself only pairs them with
  // dynamic bodies). Solid contacts between two non-dynamic bodies never happen.
  bool GetKinematicContacts() const { return kinematicContacts_; }
  void SetKinematicContacts(bool enabled) { kinematicContacts_ = enabled; }

  // The body's world pose as of the last physics step or push (the transform before it wakes).
  Vector2 GetPosition() const;
  // Degrees about z.
  float GetRotation() const;
  // Always true for a body in the world: sleeping is switched off.
  bool IsAwake() const;
  // Whether the body currently takes part in the world.
  bool IsInWorld() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSystem;
  friend class Collider2D;

  void CreateBody();
  void DestroyBody();
  bool WantsWorld() const;
  // Brings the body in or out of the world to match WantsWorld.
  void RefreshInWorld();
  // Mass and inertia from the colliders' shapes, scaled to the set mass.
  void ApplyMass();
  // Brings the body to its transform's pose.
  void PushPose();
  void PullPose();

  PhysicsSystem* system_ = nullptr;
  b2Body* body_ = nullptr;
  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool fixedRotation_ = false;
  bool simulated_ = true;
  bool kinematicContacts_ = true;
  // Kept until the body exists.
  Vector2 velocity_;
  float angularVelocity_ = 0;  // degrees per second
  Vector2 pendingForce_;
  float pendingTorque_ = 0;
  // The transform pose that matches the body's pose, to tell script moves from physics moves.
  Vector2 syncedPosition_;
  float syncedAngle_ = 0;  // degrees
  bool hasSyncedPose_ = false;
  // The body's own pose just before the step.
  Vector2 stepStartPosition_;
  float stepStartAngle_ = 0;  // radians
  bool pushed_ = false;
  // The last push changed the angle and nothing else (PhysicsSystem::SetTurnSearchSkipping).
  bool onlyTurned_ = false;
  // Newtons applied since the last step (magnitudes added up).
  float stepForce_ = 0;
};

}  // namespace tuvari
