/*
 * Runs the home demo: after the delay it subscribes to the upgrade event, starts the round and
 * sends the demo bird flying.
 */
#include "gameplay/menu_start.h"

#include "engine/core/engine.h"
#include "gameplay/game_controller.h"
#include "gameplay/menu_ai.h"
#include "gameplay/menu_hooks.h"

namespace tuvari {
namespace {

void PlayRound() {
  if (GameController* round = GameController::inst.Get()) round->PlayGame();
}

MenuAI* DemoBird() {
  Engine* engine = Engine::Current();
  return engine ? engine->FindObjectOfType<MenuAI>(true) : nullptr;
}

}  // namespace

void MenuStart::Start() { StartCoroutine(StartDemo()); }

Routine MenuStart::StartDemo() {
  co_await WaitForSeconds{kStartDelay};
  // Looked up once: without a ladder at this moment the handler is not added later.
  if (Event<int>* upgrades = MenuHooks::UpgradeAcquiredEvent()) upgrades->Add(this, &MenuStart::UpgradeAction);
  PlayRound();
  if (MenuAI* bird = DemoBird()) bird->Play();
}

void MenuStart::UpgradeAction(int /*index*/) {
  PlayRound();
  if (MenuAI* bird = DemoBird()) {
    bird->GetGameObject().SetActive(true);
    bird->Play();
  }
  // Removing the handler here makes it fire once, so later upgrades leave the demo alone.
  if (Event<int>* upgrades = MenuHooks::UpgradeAcquiredEvent()) upgrades->Remove(this, &MenuStart::UpgradeAction);
}

}  // namespace tuvari
