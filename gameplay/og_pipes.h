#pragma once
#include "gameplay/pipe_pair.h"

namespace tuvari {

// A classic pipe pair: the quest opening of 14.19 at the classic speed.
class OGPipes : public PipePair {
 public:
  // Index and opening centre: both halves shown at +-Config::OG::_PipeGapVert.
  void Setup(int id, float center);

 protected:
  float SlideSpeed() const override;
  void SpawnNext() override;
};

}  // namespace tuvari
