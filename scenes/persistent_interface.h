#pragma once

namespace tuvari {

class Engine;
class GameModeController;
class GameObject;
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
// The earn tab's screen under the home screen.
void BuildEarn(Engine& engine, GameObject& home, UIController& ui);
void BuildNavigation(Engine& engine, GameObject& uiParent, UIController& ui);
void BuildInGame(Engine& engine, GameObject& uiParent, UIController& ui);
void BuildNotices(Engine& engine, GameObject& uiParent, UIController& ui);
void BuildRankUp(Engine& engine, GameObject& uiParent, UIController& ui);
}  // namespace InterfaceParts

}  // namespace tuvari
