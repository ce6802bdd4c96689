/*
 * Decides whether two fixtures may touch by finding their colliders and looking up both
 * builtLayer_ values in the system's matrix; a fixture without a collider is refused.
 */
#include "engine/physics/layer_filter.h"

#include "engine/physics/box2d_math.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_system.h"

namespace tuvari {

bool LayerFilter::Allows(const b2Fixture& a, const b2Fixture& b) const {
  const Collider2D* ca = ColliderOf(a);
  const Collider2D* cb = ColliderOf(b);
  return ca && cb && !system_.GetIgnoreLayerCollision(ca->builtLayer_, cb->builtLayer_);
}

}  // namespace tuvari
