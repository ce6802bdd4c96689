#pragma once
#include "engine/core/handle.h"
#include "gameplay/pipe_pair.h"

namespace tuvari::Rivals {

// A pipe pair of the Rivals course: the first five show one half only
// (pipes 1 to 4 near the middle, top and bottom in turn), the rest both
// halves and a feather. It slides at the base speed; a death freezes it, a
// round stop does not.
class Pipes : public PipePair {
 public:
  static constexpr float kHalfOffsetExtra = 2.1f;  // added to Config::_PipeGapVert
  static constexpr int kSingleHalfPipes = 5;       // ids 0 to 4
  static constexpr float kSingleHalfCenterRange = 1;

  // Which half the next single-half pipe hides; flips at each, never reset, so
  // the pattern carries over from race to race.
  static inline bool up = false;

  Handle<GameObject> _Feather;  // an optional pickup

  // Places the pair: its course index, the centre (pipes 1 to 4 draw their own), its halves. `gold` is not used.
  void Setup(int id, float center, bool gold);
  // Half offset of each half from the centre: 8.2708 with the base tuning.
  static float HalfOffset();

 protected:
  float SlideSpeed() const override;
  void SpawnNext() override;
  bool FreezesOnStop() const override { return false; }
};

}  // namespace tuvari::Rivals
