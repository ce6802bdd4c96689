/*
 * Shows the pickup text, reports the feather through the menu hook and hides itself; the player
 * tag is the only condition.
 */
#include "gameplay/menu_feather.h"

#include "engine/physics/collider2d.h"
#include "gameplay/game_feather.h"
#include "gameplay/menu_hooks.h"
#include "gameplay/tags.h"

namespace tuvari {

void MenuFeather::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag(Tags::Player)) return;
  GameFeather::ShowPickupText(_Text);
  MenuHooks::FeatherPickedUp();
  GetGameObject().SetActive(false);
}

}  // namespace tuvari
