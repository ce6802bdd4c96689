#pragma once
#include <cstdint>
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
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    ++localVersion_;
  }
  Vector3 GetLocalEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 e) {
    localEuler_ = e;
    ++localVersion_;
  }
  Vector3 GetLocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    ++localVersion_;
  }

  Vector3 GetPosition() const;
  void SetPosition(Vector3 world);
  // World Euler angles: the parents' angles added up (exact for rotations about z).
  Vector3 GetEulerAngles() const;
  void SetEulerAngles(Vector3 world);
  Vector3 GetLossyScale() const;

  Matrix4x4 LocalToWorldMatrix() const { return WorldMatrix(); }
  Matrix4x4 WorldToLocalMatrix() const { return InverseWorldMatrix(); }
  Vector3 TransformPoint(Vector3 local) const { return WorldMatrix().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return InverseWorldMatrix().MultiplyPoint(world); }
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
  // The world matrix (the parent's times the local one) and its inverse, kept
  // until the local values, the parent or the parent's world matrix change.
  const Matrix4x4& WorldMatrix() const;
  const Matrix4x4& InverseWorldMatrix() const;

  GameObject* owner_;
  Vector3 localPosition_;
  Vector3 localEuler_;
  Vector3 localScale_ = Vector3::One();
  uint32_t localVersion_ = 0;
  struct WorldCache {
    Matrix4x4 matrix;
    Matrix4x4 inverse;
    uint64_t stamp = 0;  // this computation's mark (unique in the engine); 0 before the first
    uint64_t inverseStamp = 0;
    uint64_t parentStamp = 0;
    const Transform* parent = nullptr;
    uint32_t localVersion = 0;
  };
  mutable WorldCache world_;
};

}  // namespace tuvari
