#pragma once
#include <array>
#include <string_view>

namespace tuvari {

class Engine;

// The game scenes in build order after the start-up scene and "Home": "Trophy"
// (classic), the quest worlds named after their themes, then the race "Rivals".
inline constexpr std::array<std::string_view, 7> kGameSceneNames = {"Trophy",    "OG",     "Retro", "Forest",
                                                                    "SteamPunk", "Cactus", "Rivals"};
// The round scenes among them: every game scene but the race.
inline constexpr std::array<std::string_view, 6> kRoundSceneNames = {"Trophy", "OG",        "Retro",
                                                                     "Forest", "SteamPunk", "Cactus"};

// Builds the named game scene into the current build; false (nothing built) for another name.
bool BuildGameScene(Engine& engine, std::string_view name);

}  // namespace tuvari
