/*
 * Builds a chain of pooled ground tiles, each placed from the anchor of the one before, which
 * previousPipe remembers. The first tiles come in Awake or once the pool reports that it has
 * loaded.
 */
#include "gameplay/background_spawner.h"

#include "engine/core/game_object.h"
#include "foundation/object_pool.h"

namespace tuvari {

void BackgroundSpawner::Awake() {
  if (SpawnOnAwake)
    SpawnStartTiles();
  else
    ObjectPooling::OnCompletelyLoaded.Add([this] { SpawnStartTiles(); }, this);
}

void BackgroundSpawner::SpawnStartTiles() {
  for (int i = 0; i < _AmountOnStart; ++i) Spawn(false);
}

void BackgroundSpawner::Spawn(bool init) {
  ObjectPooling* pool = ObjectPooling::instance.Get();
  GameObject* groundParent = _GroundParent.Get();
  if (!pool || !groundParent) return;
  GameObject* tile = pool->GetObject(_Ground, true);
  if (!tile) return;
  GameObject* previous = previousPipe.Get();
  Transform* anchor = previous ? previous->GetTransform().GetChild(0) : nullptr;
  if (previous && !anchor) return;  // a tile template without its anchor child
  Transform& placement = anchor ? *anchor : groundParent->GetTransform();
  // The tile sits under the anchor only while it is placed, so the local position counts from
  // there; it then returns to the ground parent with its world place kept.
  tile->GetTransform().SetParent(&placement, true);
  if (!previous)
    tile->GetTransform().SetLocalPosition({_StartingX, _GroundY, 0});
  else
    tile->GetTransform().SetLocalPosition(init ? Vector3::Zero() : Vector3(_Offset, 0, 0));
  tile->GetTransform().SetParent(&groundParent->GetTransform(), true);
  tile->SetActive(true);
  // Updated last, so a call that returned early leaves the end of the chain unchanged.
  previousPipe = tile;
}

}  // namespace tuvari
