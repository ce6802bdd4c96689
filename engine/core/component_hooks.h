#pragma once

namespace tuvari {

class GameObject;
class Collider2D;
struct Collision2D;

// Lets engine systems deliver contact notifications to an object's components
// (the hooks are protected). Like the engine this mirrors, contacts reach every
// component of an active object, disabled ones included, so a component can
// enable itself in response. Call these only after a physics step, never from
// inside it.
class ComponentHooks {
 public:
  static void SendTriggerEnter(GameObject& object, Collider2D& other);
  static void SendTriggerExit(GameObject& object, Collider2D& other);
  static void SendCollisionEnter(GameObject& object, Collision2D& collision);
};

}  // namespace tuvari
