/*
 * Forwards static calls to the current engine's PhysicsSystem, looked up afresh on each call.
 * PhysicsSystem::Of adds a system that is not there yet, so even a getter may create one.
 */
#include "engine/physics/physics2d.h"

#include "engine/core/engine.h"
#include "engine/physics/physics_system.h"

namespace tuvari {
namespace {
PhysicsSystem* Current() {
  Engine* engine = Engine::Current();
  return engine ? &PhysicsSystem::Of(*engine) : nullptr;
}
}  // namespace

Vector2 Physics2D::Gravity() {
  PhysicsSystem* system = Current();
  // With no engine, this is the gravity a new PhysicsSystem starts with.
  return system ? system->GetGravity() : Vector2{0, -9.81f};
}

void Physics2D::SetGravity(Vector2 gravity) {
  if (PhysicsSystem* system = Current()) system->SetGravity(gravity);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (PhysicsSystem* system = Current()) system->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  PhysicsSystem* system = Current();
  return system && system->GetIgnoreLayerCollision(layerA, layerB);
}

}  // namespace tuvari
