#pragma once
#include <array>
#include <string_view>

#include "scenes/round_scene_builder.h"

namespace tuvari {

class Engine;
class SceneManager;

// The round scenes: "Trophy" (classic) and the quest worlds, named after their
// themes, in build order after the start-up scene and "Home".
inline constexpr std::array<std::string_view, 6> kGameSceneNames = {"Trophy", "OG",        "Retro",
                                                                    "Forest", "SteamPunk", "Cactus"};
// The race scene, in build order after the round scenes.
inline constexpr std::string_view kRivalsSceneName = "Rivals";

// Appends the round scenes, then the race scene, to the build list.
void RegisterGameScenes(SceneManager& scenes, GameSceneOptions options = {});
// Builds the named game scene into the current build; false (nothing built) for another name.
bool BuildGameScene(Engine& engine, std::string_view name, GameSceneOptions options = {});

}  // namespace tuvari
