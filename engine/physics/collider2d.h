#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/rect.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

class b2Body;
class b2Fixture;

namespace tuvari {

class PhysicsSystem;
class ContactTracker;
class LayerFilter;
class Rigidbody2D;

// Base of the 2D colliders: a shape on an object that takes part in contacts.
// It belongs to the nearest Rigidbody2D on its object or a parent; without one
// it is static and follows its transform (scripts and tweens may move it).
//
// A trigger reports OnTriggerEnter2D / OnTriggerExit2D; two solid colliders
// report OnCollisionEnter2D (at least one of them on a dynamic body). Each
// contact goes to both parties: to the collider's object and, when the collider
// sits on a child of its body, to the body's object as well, with the other
// collider as argument. Contacts between objects whose layers ignore each other
// (PhysicsSystem::IgnoreLayerCollision) never happen.
//
// The collider takes part while its object is active and it is enabled. When it
// stops (disabled, deactivated, destroyed, its body not simulated) its trigger
// contacts end with an exit sent at once to each party that is still active.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
  // Centre of the shape in the object's local units.
  Vector2 GetOffset() const { return offset_; }
  void SetOffset(Vector2 offset) {
    offset_ = offset;
    OutlineChanged();
  }

  // The body this collider moves with: the nearest Rigidbody2D on the object or
  // a parent; null when the collider is static.
  Rigidbody2D* GetAttachedRigidbody() const;
  const std::string& GetTag() const;
  bool CompareTag(std::string_view tag) const;
  // Whether the two touched after the last physics step.
  bool IsTouching(const Collider2D& other) const;
  // World-space bounding rectangle of the shape as the transform places it now.
  Rect GetBounds() const;

  // The shape's outline in the object's local units (offset included), counter-clockwise.
  virtual std::vector<Vector2> GetLocalOutline() const = 0;

 protected:
  // Subclasses call it whenever what GetLocalOutline returns changes.
  void OutlineChanged() { ++outlineVersion_; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSystem;
  friend class ContactTracker;
  friend class LayerFilter;
  friend class Rigidbody2D;
  friend class NewPairCheck;

  bool WantsWorld() const;
  // GetAttachedRigidbody, looked up again only once the hierarchy has changed.
  Rigidbody2D* AttachedForSync();
  // Whether the shape stands in the world as wanted for `body`: on it (or on
  // its own static body for none), a sensor when a trigger.
  bool BuiltFor(const Rigidbody2D* body) const;
  // Whether the shape last found matching still does, known without rebuilding
  // its polygon: nothing it was made from has changed (known only for a
  // collider on the body's own object or on none, where its object's scale is
  // all that places the outline on the body).
  bool ShapeKnownToFit(const Rigidbody2D* body) const;
  void RememberFit(const Rigidbody2D* body);
  // Creates or updates the physics shape to match the component and its
  // transform; called before every physics step.
  void SyncShape();
  // Ends the contacts (sending exits) and destroys the physics shape.
  void LeaveWorld();
  // Destroys the physics shape; contacts are left to the next step.
  void DestroyShape();
  void Build(Rigidbody2D* body, const std::vector<Vector2>& polygon);
  b2Body* CreateOwnBody();
  void PushOwnBodyPose();
  // The object's layer, 0 when out of range.
  int CurrentLayer() const;

  PhysicsSystem* system_ = nullptr;
  uint64_t id_ = 0;
  bool isTrigger_ = false;
  Vector2 offset_;
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody2D
  Handle<Rigidbody2D> attached_;
  // What the physics shape was built from.
  bool built_ = false;
  std::vector<Vector2> builtPolygon_;
  int builtLayer_ = 0;
  bool builtTrigger_ = false;
  bool builtOnBody_ = false;
  // What the shape was last found matching with: the outline and the scale of its object.
  uint64_t outlineVersion_ = 0;
  uint64_t fitOutlineVersion_ = 0;
  Vector3 fitScale_;
  bool fitKnown_ = false;
  Handle<Rigidbody2D> attachedForSync_;
  uint64_t attachedVersion_ = ~uint64_t{0};
  // The transform pose of the own static body.
  Vector2 ownPosition_;
  float ownAngle_ = 0;
};

}  // namespace tuvari
