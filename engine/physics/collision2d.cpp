/*
 * Answers questions about the other party by forwarding them to `collider`, which must be non-null
 * and still alive when any of these is called.
 */
#include "engine/physics/collision2d.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"

namespace tuvari {

GameObject& Collision2D::GetGameObject() const { return collider->GetGameObject(); }
Transform& Collision2D::GetTransform() const { return collider->GetTransform(); }
const std::string& Collision2D::GetTag() const { return collider->GetTag(); }
bool Collision2D::CompareTag(std::string_view tag) const { return collider->CompareTag(tag); }

}  // namespace tuvari
