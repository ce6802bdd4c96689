#pragma once

namespace tuvari {

class Engine;
class GameObject;
class UIController;

namespace InterfaceParts {
// The airdrop panel (the switchboard's `_Airdrop`) with its wallet sheet; the
// earn page under `ui._Home` must already be built.
void BuildAirdrop(Engine& engine, GameObject& uiParent, UIController& ui);
}  // namespace InterfaceParts

}  // namespace tuvari
