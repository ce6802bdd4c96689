#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

// A fixed row of background bars scrolling left at 6 units per second, round
// or not; a bar past the screen's left edge moves to 8 units after the last bar.
class BarSpawner : public Component {
 public:
  static constexpr float kSpeed = 6;    // units per second
  static constexpr float kSpacing = 8;  // units from one bar to the next

  std::vector<Handle<GameObject>> _Bars;        // in row order
  std::vector<Handle<GameObject>> spawnedBars;  // the row, front first
  std::vector<Handle<GameObject>> barsToReposition;
  float barWidth = 0;

 protected:
  void Start() override;
  void Update() override;

 private:
  void MoveToBack(const Handle<GameObject>& bar);
};

}  // namespace tuvari
