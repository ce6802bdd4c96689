#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

class BackgroundSpawner;

// What the two ground tiles share: once the camera's left edge is strictly
// past the tile's x + width + _Offset (checked late in every frame, round or
// not) the tile asks its spawner for the next one and goes back to the pool.
class GroundTile : public Component {
 public:
  Handle<BackgroundSpawner> _Spawner;  // may be empty
  float _Offset = 0;
  float screenLeft = 0;  // world x of the camera's left edge
  float width = 0;       // world width of the tile's sprite, measured at creation

  // The restart handler: back under the pool's parent, switched off.
  void Inst_OnRestart();
  void ReadScreenLeft();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void ReturnToPool();
};

// A scrolling ground tile: moves left with the round at the base speed,
// scaled by its depth and its own factor.
class Floor : public GroundTile {
 public:
  float speedAdjuster = 1;
  float _Distance = 1;  // 0 or less: the tile stands still

 protected:
  void Update() override;
};

// A ground tile that something else moves; it reads the camera's edge again
// every second of game time while enabled.
class FloorCustomSpeed : public GroundTile {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine ReadEdgeEverySecond();
  Coroutine edgeRoutine_;
};

}  // namespace tuvari
