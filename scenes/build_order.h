#pragma once
#include <string>
#include <vector>

namespace tuvari {

class Engine;

// The scenes of the build, in build order, which the game relies on:
//   0    "Startup"  the start-up scene (services and the persistent interface)
//   1    "Home"     the home screen's world
//   2    "Trophy"   the classic mode; loading index 2 hides the home page and tab bar
//   3-7  the quest worlds "OG", "Retro", "Forest", "SteamPunk", "Cactus"
// Each game scene also carries the in-game interface object, which shows the
// switchboard's home and helmet buttons while the round's scene is up.
struct BuildOrder {
  static constexpr const char* kStartup = "Startup";
  static constexpr const char* kHome = "Home";
  static constexpr const char* kClassic = "Trophy";

  struct GameScene {
    std::string name;
    void (*build)(Engine&);
  };

  // The start-up scene, "Home", then the game's scenes.
  static void Register(Engine& engine);
  // The start-up scene, "Home", then these game scenes (each with the in-game interface).
  static void Register(Engine& engine, const std::vector<GameScene>& gameScenes);
  // The in-game interface object of a game scene.
  static void AddInGameInterface(Engine& engine);
};

}  // namespace tuvari
