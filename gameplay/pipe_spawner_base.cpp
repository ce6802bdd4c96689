/*
 * Builds a row of pipe pairs: a derived Spawn takes a pair, places it along x, picks its centre,
 * sets it up and finishes the placement. previousPipe, previousGap and spawnIndex carry the chain
 * from one call to the next. The first nine calls come when the pool reports that it is loaded,
 * later ones from pairs that end their slide.
 */
#include "gameplay/pipe_spawner_base.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/random.h"
#include "foundation/object_pool.h"
#include "gameplay/tags.h"

namespace tuvari {

void PipeSpawnerBase::Awake() {
  ObjectPooling::OnCompletelyLoaded.Add(
      [this] {
        for (int i = 0; i < kPairsOnStart; ++i) Spawn();
      },
      this);
}

Transform* PipeSpawnerBase::GetPipe(int index) const {
  GameObject* parent = _PipeParent.Get();
  if (!parent || index < 0 || index >= parent->GetTransform().GetChildCount()) return nullptr;
  return parent->GetTransform().GetChild(index);
}

bool PipeSpawnerBase::IsGodMode() { return PlayerPrefs::HasKey(kGodModeKey) && PlayerPrefs::GetInt(kGodModeKey) == 1; }

void PipeSpawnerBase::ClearPipe(GameObject& pair) {
  for (BoxCollider2D* collider : pair.GetComponentsInChildren<BoxCollider2D>(true))
    if (collider->CompareTag(Tags::Pipe)) collider->SetEnabled(false);
}

// Reads previousGap but leaves storing the result to the caller. From 7, a step of 6 up gives 13;
// with a maximum of 9.1 it returns 9.1 and sets previousMax, so the next step goes down.
float PipeSpawnerBase::NextCenter(float minChange, float maxChange, float minCenter, float maxCenter) {
  const float step = Random::Range(minChange, maxChange);
  const int coin = Random::Range(0, 2);
  // Without a clamp before it, a coin of 0 becomes -1 and 1 becomes 1.
  const int direction = previousMax ? -1 : previousMin ? 1 : coin * 2 - 1;
  previousMax = previousMin = false;
  const float candidate = previousGap + std::fabs(step) * static_cast<float>(direction);
  if (candidate > maxCenter) {
    previousMax = true;
    return maxCenter;
  }
  if (candidate < minCenter) {
    previousMin = true;
    return minCenter;
  }
  return candidate;
}

GameObject* PipeSpawnerBase::TakePooledPair() const {
  ObjectPooling* pool = ObjectPooling::instance.Get();
  GameObject* pair = pool ? pool->GetObject(_Pipes.name, true) : nullptr;
  if (pair && IsGodMode()) ClearPipe(*pair);
  return pair;
}

void PipeSpawnerBase::PlaceAlong(GameObject& pair, float xStep) {
  GameObject* parent = _PipeParent.Get();
  if (!parent) return;
  // The last pair keeps moving, so the spacing holds wherever it now is.
  const GameObject* last = previousPipe.Get();
  const float x = last ? last->GetTransform().GetLocalPosition().x + xStep : 0.0f;
  pair.GetTransform().SetParent(&parent->GetTransform());
  pair.GetTransform().SetLocalPosition({x, 0, 0});
}

void PipeSpawnerBase::FinishPlacement(GameObject& pair) {
  // Activation comes after parent, position and set-up, because the pair's OnEnable may start the
  // slide at once and the tween takes its distance from the current position.
  pair.SetActive(true);
  previousPipe = &pair;
  ++spawnIndex;
}

}  // namespace tuvari
