/*
 * Recycles ground tiles. LateUpdate compares the tile with the stored left edge, after Update has
 * moved it, then has the spawner place a successor and returns the tile to the pool. The
 * subclasses differ in what moves the tile and when the edge is read again.
 */
#include "gameplay/ground_tile.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/object_pool.h"
#include "gameplay/background_spawner.h"
#include "gameplay/game_controller.h"
#include "player/config.h"

namespace tuvari {

void GroundTile::Awake() {
  ReadScreenLeft();
  if (SpriteRenderer* sprite = GetGameObject().GetComponentInChildren<SpriteRenderer>(true))
    width = sprite->GetBounds().size.x;
}

void GroundTile::ReadScreenLeft() {
  if (Camera* camera = Camera::Main()) screenLeft = camera->ViewportToWorldPoint({0, 0, 0}).x;
}

void GroundTile::OnEnable() {
  ReadScreenLeft();
  GameController::OnRestart.Add(this, &GroundTile::Inst_OnRestart);
}

void GroundTile::OnDisable() { GameController::OnRestart.Remove(this, &GroundTile::Inst_OnRestart); }

void GroundTile::Inst_OnRestart() { ReturnToPool(); }

void GroundTile::ReturnToPool() {
  GetGameObject().SetActive(false);
  if (ObjectPooling* pool = ObjectPooling::instance.Get())
    if (Transform* parent = pool->PoolParent()) GetTransform().SetParent(parent);
}

void GroundTile::LateUpdate() {
  // With width 10, _Offset 2 and the edge at -5, the tile leaves once its x is below -17.
  if (!(screenLeft > GetTransform().GetPosition().x + width + _Offset)) return;
  // Placed while this tile is still active, so the next one is another copy.
  if (BackgroundSpawner* spawner = _Spawner.Get()) spawner->Spawn(false);
  ReturnToPool();
}

void Floor::Update() {
  if (!GameController::RoundIsPlaying()) return;
  if (_Distance > 0) {
    Vector3 p = GetTransform().GetPosition();
    // The factors multiply: _Distance 0.5 with speedAdjuster 2 gives the base speed.
    p.x -= Config::_Speed * Time::DeltaTime() * _Distance * speedAdjuster;
    GetTransform().SetPosition(p);
  } else {
    // A tile that stands still falls behind only when the camera moves, so the edge is read in
    // each frame of the round.
    ReadScreenLeft();
  }
}

void FloorCustomSpeed::OnEnable() {
  // The base call reads the edge and adds the restart handler; the override would otherwise lose
  // both.
  GroundTile::OnEnable();
  edgeRoutine_ = StartCoroutine(ReadEdgeEverySecond());
}

void FloorCustomSpeed::OnDisable() {
  // Without the stop, a tile reused from the pool could run a second loop beside the first.
  StopCoroutine(edgeRoutine_);
  GroundTile::OnDisable();
}

Routine FloorCustomSpeed::ReadEdgeEverySecond() {
  for (;;) {
    co_await WaitForSeconds{1};
    ReadScreenLeft();
  }
}

}  // namespace tuvari
