#pragma once
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/vector2.h"
#include "engine/render/sprite.h"

namespace tuvari {

class Engine;
class GameObject;
class UIController;
class UiParticleBurst;

namespace InterfaceParts {
// The login-streak panel and the egg screen (the switchboard's `_StreakEarning`).
void BuildStreakScreens(Engine& engine, GameObject& uiParent, UIController& ui);
// The egg reward window and, over it, the spin wheel.
void BuildEggRewardScreens(Engine& engine, GameObject& uiParent, UIController& ui);
}  // namespace InterfaceParts

namespace EggUi {
// A particle burst of `sprite`, played by code only.
UiParticleBurst& Burst(Engine& engine, std::string name, GameObject& parent, std::string_view sprite, int count,
                       Vector2 position = {0, 0});
// A copy of a library sprite in another colour.
SpriteRef Tinted(std::string_view sprite, Color tint);
// An image element with a library sprite.
GameObject& Picture(Engine& engine, std::string name, GameObject& parent, std::string_view sprite, Vector2 position,
                    Vector2 size);
}  // namespace EggUi

}  // namespace tuvari
