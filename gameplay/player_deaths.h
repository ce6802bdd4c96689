#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics/rigidbody2d.h"
#include "player/enums.h"

namespace tuvari {

// The bird's reaction to the round's death and stop, on the bird's object:
// flash, bookkeeping and tumble at a death; frozen at a stop.
class PlayerDeaths : public Component {
 public:
  Handle<GameObject> _Flash;  // may be empty
  Handle<Rigidbody2D> rb;

  // Flash, PlayerParent::CommonDeath, and for a fall a lighter body and a 0.25 s turn nose down.
  void Die(Enums::DeathType deathType);
  // Takes the body out of the simulation.
  void StopGame();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { rb = GetComponent<Rigidbody2D>(); }

 private:
  Rigidbody2D* Body();
};

}  // namespace tuvari
