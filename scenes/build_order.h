#pragma once
#include <string>
#include <vector>

namespace tuvari {

class Engine;

// The scenes of the build, in build order, which the game relies on:
//   0  "Startup"  the start-up scene (services and the persistent interface)
//   1  "Home"     the home screen's world
//   2  "Trophy"   the classic mode; loading index 2 hides the home page and tab bar
//   3+ the quest worlds "OG", "Retro", "Forest", "SteamPunk", "Cactus", then "Rivals"
// Scenes whose builders do not exist yet are left out; the ones after them move up.
struct BuildOrder {
  static constexpr const char* kStartup = "Startup";
  static constexpr const char* kHome = "Home";
  static constexpr const char* kClassic = "Trophy";

  // Registers the start-up scene and "Home", then each game scene given.
  struct GameScene {
    std::string name;
    void (*build)(Engine&);
  };
  static void Register(Engine& engine, const std::vector<GameScene>& gameScenes);
};

}  // namespace tuvari
