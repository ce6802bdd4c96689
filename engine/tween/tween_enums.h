#pragma once

namespace tuvari {

// How a tween with several loops runs each loop after the first.
enum class LoopType {
  Restart,      // from the start again
  Yoyo,         // back and forth: odd loops run backwards, so an even count ends at the start
  Incremental,  // on from where the last loop ended, by the same change
};

// How a rotation tween reaches its target angles.
enum class RotateMode {
  Fast,           // the shortest way (never more than 180 degrees per axis); ends on the given angles
  FastBeyond360,  // the full difference, so 720 spins twice
};

}  // namespace tuvari
