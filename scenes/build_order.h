#pragma once
#include <string_view>

namespace tuvari {

class Engine;

// The scenes of the build, in build order, which the game relies on:
//   0    "Startup"  the start-up scene (services and the persistent interface)
//   1    "Home"     the home screen's world
//   2    "Trophy"   the classic mode; loading index 2 hides the home page and tab bar
//   3-7  the quest worlds "OG", "Retro", "Forest", "SteamPunk", "Cactus"
//   8    "Rivals"   the race
// Each game scene also carries the in-game interface object, which shows the
// switchboard's home and helmet buttons while the round's scene is up (the
// race, whose bird takes no helmet, only the home button).
// The game, its tests and its benchmarks all load scenes from this one list.
struct BuildOrder {
  static constexpr const char* kStartup = "Startup";
  static constexpr const char* kHome = "Home";
  static constexpr const char* kClassic = "Trophy";
  static constexpr const char* kRivals = "Rivals";

  static void Register(Engine& engine);
  // The in-game interface object of the named game scene.
  static void AddInGameInterface(Engine& engine, std::string_view scene);
};

}  // namespace tuvari
