/*
 * Lists the corners counter-clockwise from the lower left; fabs keeps that order when a size
 * component is negative.
 */
#include "engine/physics/box_collider2d.h"

#include <cmath>

namespace tuvari {

std::vector<Vector2> BoxCollider2D::GetLocalOutline() const {
  const Vector2 c = GetOffset();
  const float hx = std::fabs(size_.x) / 2, hy = std::fabs(size_.y) / 2;
  return {{c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}};
}

}  // namespace tuvari
