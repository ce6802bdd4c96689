#pragma once

namespace tuvari {

class Button;
class EarnPage;
class Engine;
class GameModeController;
class GameObject;
class HomePage;
class UIController;

// The interface every scene shares, built once by the start-up scene and kept
// across scene loads: a canvas root carrying the switchboard (awake from the
// start), and under it the interface root `_UIParent`, inactive until the
// splash hands over, holding the home screen with its five tab screens, the
// tab bar, the currency bar, the quest map, the in-game overlay and
// controls, the notices and the reward screens.
struct PersistentInterface {
  UIController* switchboard = nullptr;
  GameObject* uiParent = nullptr;
  GameModeController* gameModes = nullptr;
};

PersistentInterface BuildPersistentInterface(Engine& engine);

namespace InterfaceParts {
// The parts of the interface tree, each wiring its panels into the switchboard.
void BuildHome(Engine& engine, GameObject& uiParent, UIController& ui, PersistentInterface& out);
// The shop tab's screen under the home screen: the helmet packs.
void BuildStore(Engine& engine, GameObject& home, UIController& ui);
// The checkout's progress and outcome, until the player closes it: over the
// tab bar and the currency bar, which it dims and keeps from taps; after both.
void BuildStorePurchasePanel(Engine& engine, GameObject& uiParent, UIController& ui);
// The earn tab's screen under the home screen.
EarnPage& BuildEarn(Engine& engine, GameObject& home, UIController& ui);
void BuildNavigation(Engine& engine, GameObject& uiParent, UIController& ui);
void BuildInGame(Engine& engine, GameObject& uiParent, UIController& ui);
void BuildNotices(Engine& engine, GameObject& uiParent, UIController& ui);
void BuildRankUp(Engine& engine, GameObject& uiParent, UIController& ui);
// The home page's figures, its drop-down panel and the demo flight's template,
// on the home tab's main view (the object the drop-down's buttons hide).
void BuildHomePage(Engine& engine, GameObject& homeScreen, HomePage& page);
// A button of the drop-down panel under `homeTab` that opens `view` in place
// of the main view; closing the view brings the main view back. `view` must
// not be under the main view. Null when the tab has no drop-down.
Button* AddHomeShortcut(Engine& engine, GameObject& homeTab, const char* buttonName, const char* label,
                        const char* icon, GameObject& view);
// The currency bar (feathers and gems) and the idle income.
void BuildCurrencyBar(Engine& engine, GameObject& uiParent, UIController& ui);
// The earn tab's lock and badge, once the tab bar exists.
void LockEarnTab(Engine& engine, UIController& ui);
// The upgrade ladder on the home tab, opened by its drop-down button.
void BuildUpgrades(Engine& engine, GameObject& homeTab);
// The offline-earnings popup (no operation opens it).
void BuildOfflineEarnings(Engine& engine, GameObject& uiParent, UIController& ui);
}  // namespace InterfaceParts

}  // namespace tuvari
