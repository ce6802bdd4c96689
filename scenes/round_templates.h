#pragma once
#include <memory>

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"

namespace tuvari {

class BackgroundSpawner;
class GameObject;

// Which pipe pair component a pipe template carries.
enum class PipeStyle { Classic, Quest, Rivals };

// The object templates of the game scenes (what an editor keeps as prefabs).
struct RoundTemplates {
  static constexpr const char* kPipes = "Pipes";
  static constexpr const char* kGround = "Ground";

  // A pipe pair named `name`: halves "PipeTop" and "PipeBottom" (3 x 24 pipes
  // reaching away from the opening, "Pipe" triggers) and the "Score" trigger
  // "ScoreZone"; quest and Rivals pairs also carry their hidden "Feather" pickup.
  static ObjectTemplate PipePair(PipeStyle style, Color tint, const char* name = kPipes);
  // A pair of the home demo flight: a quest pair whose opening holds a demo
  // feather pickup ("MenuFeather") and its hidden "+" text ("PickupText").
  static ObjectTemplate MenuPipePair(Color tint);
  // Builds the finish pipe on an object of the scene: gold halves and the "Finish" trigger "FinishLine".
  static void BuildFinishPipe(GameObject& root, PipeStyle style);
  // A 12-unit ground tile, solid "Obstacle", its root at its centre and its
  // anchor child at its right end; it asks `spawner` (filled in by the scene) for the next tile.
  static ObjectTemplate GroundTile(Color tint, std::shared_ptr<Handle<BackgroundSpawner>> spawner);
  static ObjectTemplate WindStreak();
  // One score digit: an interface image of 60 x 90.
  static ObjectTemplate Digit();
};

}  // namespace tuvari
