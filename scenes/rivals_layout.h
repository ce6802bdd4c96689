#pragma once

namespace tuvari {

// Placement and physics layers of the scene "Rivals" (beside the shared
// SceneLayout of the game scenes). The bus is drawn at 0.495 of its template
// size, like the computer birds after their release, so the field it carries
// keeps its size when it leaves.
struct RivalsLayout {
  static constexpr float kPipeParentX = 14;  // the first pipe a little past the right edge
  static constexpr float kBusScale = 0.495f;
  static constexpr int kPipePairsPooled = 12;
  static constexpr int kFirstPipesPooled = 1;

  // Layers: the computer birds ignore each other, the player and the bus; the
  // player ignores the bus. All of them still meet the pipes and the ground.
  static constexpr int kRivalBirdLayer = 8;
  static constexpr int kPlayerLayer = 9;
  static constexpr int kBusLayer = 10;

  // Sorting orders: the bus hides the field until each bird's release raises it
  // (800 down to 721), the seated player shows in front of the bus, and the
  // player moves to 2005 once it leaves.
  static constexpr int kBusOrder = 20;
  static constexpr int kSeatedPlayerOrder = 30;
  static constexpr int kRektOrder = 40;
  static constexpr int kLobbyCanvasOrder = 30;
};

}  // namespace tuvari
