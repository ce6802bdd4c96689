#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/render/camera.h"

namespace tuvari {

class PlayerParent;

// Wind streaks flown across the screen in bursts of one or two every
// spawnInterval seconds of game time, faster ones bigger; and the scene's
// hook for the in-game helmet button.
class WindSpawner : public Component {
 public:
  ObjectTemplate spritePrefab;  // one streak, normally with a sprite renderer
  float spawnInterval = 2;      // s of game time between bursts
  float spawnOffset = 1;        // extra distance beyond the right edge
  float moveSpeed = 50;         // mean speed, units per second
  float speedOffset = 15;       // half width of the speed range
  Handle<Camera> mainCamera;
  float screenRightEdge = 0;
  float screenLeftEdge = 0;
  float spriteHalfWidth = 0;
  Handle<GameObject> helmet;  // shown while the player wears a helmet
  Handle<PlayerParent> gameBird;

  // The EquipHelmet handler: the helmet object, then the helmet on the bird.
  void OnHelmetClicked();
  // The bird's helmet loss handler: the shown helmet goes.
  void OnHelmetLost();
  // Streak scale for a speed: 0.7 at the low end of the range up to 1.0 at the high end.
  float ScaleForSpeed(float speed) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  float MeasureTemplateHalfWidth() const;
  void SpawnStreak();
  Routine Bursts();
};

// Flies its object left and destroys it past destroyPosition.
class SpriteMover : public Component {
 public:
  float moveSpeed = 0;        // units per second
  float destroyPosition = 0;  // world x

  void Initialize(float speed, float destroyPos) {
    moveSpeed = speed;
    destroyPosition = destroyPos;
  }

 protected:
  void Update() override;
};

}  // namespace tuvari
