#pragma once

namespace tuvari {

// World placement shared by the game scenes. The playfield is x -9..9 and
// y -13..19: the pipe centres (-3.62..10.67) with their openings of 14.19,
// the flap ceiling at 14, and the ground whose top is the kill line at -9.81.
// The camera at y 3 shows exactly that on a 9:16 screen (half height 16);
// wider screens keep the height and see more to the sides, narrower ones grow
// the half height along a line from kCameraHalfHeightAtNoWidth at aspect 0
// to 16 at 9:16, which keeps the playfield's width in view down to an aspect
// of 0.35 (the soil under the ground fills what they see below it).
struct SceneLayout {
  static constexpr float kCameraY = 3;
  static constexpr float kCameraZ = -10;
  static constexpr float kCameraHalfHeight = 16;
  static constexpr float kPlayfieldWidth = 18;
  static constexpr float kCameraHalfHeightAtNoWidth = 42;
  static constexpr float kBirdX = -3;
  static constexpr float kBirdY = 3;
  static constexpr float kPipeParentX = 12;  // first pair just past the right edge
  static constexpr float kGroundTop = -9.81f;
  static constexpr float kGroundHeight = 3.2f;  // the "ground" sprite
  static constexpr float kGroundWidth = 12;
  static constexpr float kGroundStartX = -11;  // first tile covers -17..-5, the left edge of a square screen
  static constexpr float kSoilDepth = 12;     // under the ground, down past what the narrowest screens see
  static constexpr float kBarY = 0;
  static constexpr int kPipePairsPooled = 12;  // 9 on screen plus those in flight
  static constexpr int kGroundTilesPooled = 6;
  static constexpr int kGroundTilesOnStart = 4;
  static constexpr int kBarCount = 4;
  static constexpr int kDecorCount = 5;  // one per death-cycle value (0 to 4)
  static constexpr float kCanvasWidth = 540;
  static constexpr float kCanvasHeight = 960;

  // Sorting orders, back to front.
  static constexpr int kBarsOrder = 0;
  static constexpr int kDecorOrder = 1;
  static constexpr int kWindOrder = 3;
  static constexpr int kPipeOrder = 5;
  static constexpr int kGroundOrder = 8;
  static constexpr int kBirdOrder = 10;

  static float GroundCenterY() { return kGroundTop - kGroundHeight / 2; }
};

}  // namespace tuvari
