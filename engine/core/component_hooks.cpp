/*
 * Delivers one contact to the components of one object. The three senders differ only in the hook
 * they call; they share a loop that first collects the receivers and then calls them in
 * attachment-list order.
 */
#include "engine/core/component_hooks.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/exception_text.h"
#include "engine/platform/log.h"

namespace tuvari {
namespace {
template <class Fn>
void ForEachReceiver(GameObject& object, Fn&& fn) {
  if (!object.IsAlive() || !object.ActiveInHierarchy()) return;
  // Collected beforehand because a hook may add components and so change the list being walked; a
  // component added that way doesn't get this contact.
  std::vector<Component*> receivers;
  for (const auto& c : object.Components())
    if (c->IsAlive() && c->HasAwoken()) receivers.push_back(c.get());
  for (Component* c : receivers) {
    // An earlier receiver's hook may have destroyed this one.
    if (!c->IsAlive()) continue;
    try {
      fn(*c);
    } catch (...) {
      // A throwing hook is logged here, and the remaining receivers still get the contact.
      Log::Exception(DescribeException(std::current_exception()));
    }
  }
}
}  // namespace

void ComponentHooks::SendTriggerEnter(GameObject& object, Collider2D& other) {
  ForEachReceiver(object, [&](Component& c) { c.OnTriggerEnter2D(other); });
}

void ComponentHooks::SendTriggerExit(GameObject& object, Collider2D& other) {
  ForEachReceiver(object, [&](Component& c) { c.OnTriggerExit2D(other); });
}

void ComponentHooks::SendCollisionEnter(GameObject& object, Collision2D& collision) {
  ForEachReceiver(object, [&](Component& c) { c.OnCollisionEnter2D(collision); });
}

}  // namespace tuvari
