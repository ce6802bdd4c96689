#pragma once
#include <vector>

#include "engine/physics/collider2d.h"

namespace tuvari {

// An axis-aligned box in the object's local space (rotated and scaled with it).
class BoxCollider2D : public Collider2D {
 public:
  // Local units; negative components count as their size.
  Vector2 GetSize() const { return size_; }
  void SetSize(Vector2 size) {
    size_ = size;
    OutlineChanged();
  }

  std::vector<Vector2> GetLocalOutline() const override;

 private:
  Vector2 size_ = Vector2::One();
};

}  // namespace tuvari
