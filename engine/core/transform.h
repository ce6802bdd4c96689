#pragma once
#include <string_view>

#include "engine/core/matrix4x4.h"
#include "engine/core/vector3.h"

namespace tuvari {

class GameObject;

// Placement of a game object: local position, Euler rotation (degrees) and
// scale relative to the parent, and the hierarchy views. Every game object has
// exactly one, owned by the object itself.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return *owner_; }

  Vector3 GetLocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Vector3 GetLocalEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
  Vector3 GetLocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  Vector3 GetPosition() const;
  void SetPosition(Vector3 world);
  // World Euler angles: the parents' angles added up (exact for rotations about z).
  Vector3 GetEulerAngles() const;
  void SetEulerAngles(Vector3 world);
  Vector3 GetLossyScale() const;

  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }
  Vector3 Right() const;
  Vector3 Up() const;

  // Hierarchy; these forward to the owning objects.
  Transform* GetParent() const;
  // Re-parents; with worldPositionStays the world placement is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int GetChildCount() const;
  Transform* GetChild(int index) const;
  // Finds a descendant by a name or a path of names ("Panel/Button").
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& other) const;
  Transform& GetRoot();

 private:
  GameObject* owner_;
  Vector3 localPosition_;
  Vector3 localEuler_;
  Vector3 localScale_ = Vector3::One();
};

}  // namespace tuvari
